// Optimising the length of one edge while the rest of the tree stands still.
// Both sides of the edge must be current. Each routine leaves its result on the edge and in c_lnL,
// and returns that log-likelihood. A saturated result may be replaced by one outside the bracket:
// see saturation.h.
#pragma once

#include "core/tree/tree.h"
#include "numeric/bracketing.h"

// When a search for a length stops.
struct LengthLimits {
  int it_max;
  bool quick_stop;  // at the first gain of more than tol
  double tol;       // both on the log-likelihood and, relatively, on the length
};

inline LengthLimits Limits_Of(const Optimiz* optim) {
  return {optim->brent_it_max, optim->brent_quick_stop, optim->min_diff_lk_local};
}

// From the shortest length there is up to ten times the present one.
inline Bracket Bracket_Around(double length) { return {10 * length, length, BL_MIN}; }

// What a search that was abandoned returns in place of a log-likelihood.
constexpr double SEARCH_ABANDONED = -1.0;

// Brent's search on a log-likelihood that depends on a length or a time. Says so if it gives up.
BrentSearch Maximise_Over_Length(const RealFunction& lnL, Bracket bracket, LengthLimits limits);

double Br_Len_Brent(Edge* edge, Tree* tree, Bracket bracket, LengthLimits limits);

// The same with the limits and the bracket as numbers.
inline double Br_Len_Brent(Edge* edge, Tree* tree, int it_max, bool quick_stop, double ax,
                           double bx, double cx, double tol) {
  return Br_Len_Brent(edge, tree, {ax, bx, cx}, {it_max, quick_stop, tol});
}

// The same, returning the final state of the search, which also tells the value at its start.
BrentSearch Search_Length(Edge* edge, Tree* tree, Bracket bracket, LengthLimits limits);

// Estimates the length from the numbers of changes expected on the edge, which takes one pass over
// the patterns. A Brent search then refines it, unless it is `approx` and not saturated.
double Fast_Br_Len(Edge* edge, Tree* tree, bool approx);
