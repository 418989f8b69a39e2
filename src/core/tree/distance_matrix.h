// The pairwise distances of an alignment, and the state of the agglomeration that joins them.
#pragma once

#include <string>
#include <vector>

#include "core/tree/tree.h"

using SquareMatrix = std::vector<std::vector<double>>;

constexpr double DIST_MISSING = -1.0;  // the pair has no site to compare
constexpr double DIST_MAX = 2.0;       // the pair is saturated

struct Mat {
  int n_taxa = 0;
  std::vector<std::string> names;

  // Symmetric at first. While slots are being joined, the lower triangle holds the distances, the
  // upper one their variances, and the diagonal the row sums.
  SquareMatrix distances;
  SquareMatrix diff_prop;  // share of differing sites, or of transitions
  SquareMatrix tv_prop;    // share of transversions

  Tree* nj_tree = nullptr;       // the tree being built or fitted; not owned
  std::vector<Node*> slot_node;  // the node that stands at each slot
  std::vector<char> active;      // the slot has not been joined into another
  int n_active = 0;
  int next_inner_num = 0;
  bool use_variance = false;  // weigh each join by the variances, rather than evenly
};

// A zero-filled matrix.
Mat* Make_Mat(int n_taxa);

// Names the slots after the sequences and makes all of them active.
void Init_Mat(Mat* mat, const Cseq* cseq);

void Free_Mat(Mat* mat);

// Copies the first n rows and columns.
void Copy_Dist(SquareMatrix& to, const SquareMatrix& from, int n);
