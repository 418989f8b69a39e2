// Tables [class][i][j] of how often the two ends of a branch are in states i and j. The likelihood
// of a length given such a table costs the same however long the alignment is.
#pragma once

#include <span>
#include <vector>

#include "core/tree/tree.h"

// Room for the table of an edge.
struct Triplet {
  int dim = 0;
  std::vector<double> pair_counts;
  Model* mod = nullptr;  // that it was sized for; not owned
};

Triplet* Make_Triplet_Struct(Model* mod);
void Free_Triplet(Triplet* triplet);

// Fills and returns the tree's triplet with the numbers of sites expected at the edge's present
// length; i is the state at its left end. Needs both sides of the edge to be current.
std::span<const double> Expected_Pair_Counts(Edge* edge, Tree* tree);

// The log-likelihood of the table at distance d, up to a term that does not depend on d.
double Lk_Dist(std::span<const double> table, Model* mod, double d);
