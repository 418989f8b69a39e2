// Choosing for each edge among the model's n_rr_branch rate classes. The tree needs its Rates.
//
// A class is applied through the edge's edge_rate. The likelihood goes by lengths and does not read
// that rate, so all classes score alike, and their posterior probabilities are the prior ones.
#pragma once

#include <algorithm>
#include <vector>

#include "core/tree/tree.h"

// One probability for each class. Needs both sides of the edge to be current, and leaves its rate
// neutral.
std::vector<double> Post_Prob_Rates_At_Given_Edge(Edge* edge, Tree* tree);

// The same into `probs`, which has room for n_rr_branch entries, and which it returns.
inline double* Post_Prob_Rates_At_Given_Edge(Edge* edge, double* probs, Tree* tree) {
  std::ranges::copy(Post_Prob_Rates_At_Given_Edge(edge, tree), probs);
  return probs;
}

// The log-likelihood with every edge in its most probable class. Saves the lengths, sets two_pass,
// and leaves all rates neutral.
double Lk_With_MAP_Branch_Rates(Tree* tree);
