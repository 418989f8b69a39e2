// The line search that BFGS is given: backtracking on Return_Abs_Lk, over non-negative values.
#pragma once

#include <algorithm>
#include <span>

#include "numeric/bfgs.h"

// A LineSearch. `parameters` is the array of the tree's model that is being optimised: it holds the
// starting point, takes each trial, and is put back. When no step is a gain, x is the start.
double Backtracking_Line_Search(Tree* tree, std::span<double> parameters, double fold,
                                std::span<const double> g, std::span<double> direction,
                                std::span<double> x, double stpmax);

// The same on arrays of n entries. Leaves the value in *f too, and in *check 1 when x is left at
// the start, as it is when no step was a gain.
inline double Backtracking_Line_Search(Tree* tree, int n, double* xold, double fold, double* g,
                                       double* p, double* x, double* f, double stpmax, int* check) {
  const size_t size = n;
  *f = Backtracking_Line_Search(tree, {xold, size}, fold, {g, size}, {p, size}, {x, size}, stpmax);
  *check = std::equal(x, x + size, xold);
  return *f;
}

// The line searches of the relative rates, the frequencies and the covarion's rates are one and the
// same, since it is handed the array that it varies. Each name stands for it in both forms: it is
// called, or taken for a LineSearch or a LineSearchWithCheck, as Backtracking_Line_Search is.
struct ParameterLineSearch {
  constexpr operator LineSearch() const { return Backtracking_Line_Search; }
  constexpr operator LineSearchWithCheck() const { return Backtracking_Line_Search; }
};
inline constexpr ParameterLineSearch Lnsrch_RR_Param, Lnsrch_Nucleotide_Frequencies,
    Lnsrch_RR_Cov_Param;
