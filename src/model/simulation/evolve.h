// Simulating an alignment on a tree.
#pragma once

#include <vector>

#include "core/tree/tree.h"

// Replaces the patterns of `cseq` by n_sites columns of weight 1; sequence j is that of tip j.
// Nothing else about them is filled in: Compact_Seq on its seqs gives an alignment to score.
//
// The model must be set up. The tree need only be connected, and its lengths are working lengths:
// no site is invariable. Under the covarion model, every edge gains a label for each site that
// tells whether the site is in a fast or a slow hidden class at its far end.
void Evolve(Cseq* cseq, Model* mod, Tree* tree);

// The site that is being drawn, and what all sites have in common.
struct Simulation {
  Cseq* cseq;
  const Model* mod;
  std::vector<std::vector<double>> pmats;  // [edge number][class][from][to]
  int site = 0;
  int rate_class = 0;
};

// Draws the state at d from that at its neighbour a, and goes on away from a.
void Evolve_Recur(const Node* a, const Node* d, int state_at_a, const Simulation& simulation);

// The same for one site, drawn in one rate class over the present lengths of the tree. `edge`
// joins a and d; the walk finds it for itself. Needs the model's parameters to be set, as Evolve
// sets them, and each sequence of `cseq` to reach that site.
void Evolve_Recur(const Node* a, const Node* d, const Edge* edge, int state_at_a, int rate_class,
                  int site, Cseq* cseq, Model* mod, Tree* tree);
