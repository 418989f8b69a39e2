// Optimising under a molecular clock. The tree needs its Rates.
#pragma once

#include "core/tree/tree.h"
#include "numeric/brent.h"

// Finds the best time of the node d below its parent `a`, with the needs and effects of Lk_Triplet.
// Returns c_lnL, or SEARCH_ABANDONED.
double Node_Time_Brent(const Node* a, Node* d, Tree* tree, Bracket bracket, double tol, int it_max);

// The same with the limit and the bracket as numbers.
inline double Node_Time_Brent(const Node* a, Node* d, Tree* tree, int it_max, double ax, double bx,
                              double cx, double tol) {
  return Node_Time_Brent(a, d, tree, {ax, bx, cx}, tol, it_max);
}

// Finds the best value of `param`, a field of the tree's model, for Lk_With_MAP_Branch_Rates, and
// returns that log-likelihood. Prints every trial. Without a gain it uses up all its iterations.
double Branch_Rate_Shape_Brent(double& param, Tree* tree, Bracket bracket, double tol, int it_max);

// The same on *param, with the limit and the bracket as numbers.
inline double Branch_Rate_Shape_Brent(double* param, Tree* tree, int it_max, double ax, double bx,
                                      double cx, double tol) {
  return Branch_Rate_Shape_Brent(*param, tree, {ax, bx, cx}, tol, it_max);
}
