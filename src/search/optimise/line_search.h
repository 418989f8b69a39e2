// The line search that BFGS is given: backtracking on Return_Abs_Lk, over non-negative values.
#pragma once

#include <span>

#include "numeric/bfgs.h"

// A LineSearch. `parameters` is the array of the tree's model that is being optimised: it holds the
// starting point, takes each trial, and is put back. When no step is a gain, x is the start.
double Backtracking_Line_Search(Tree* tree, std::span<double> parameters, double fold,
                                std::span<const double> g, std::span<double> direction,
                                std::span<double> x, double stpmax);

// Since it is handed the array to vary, it serves all three.
constexpr LineSearch Lnsrch_RR_Param = Backtracking_Line_Search;
constexpr LineSearch Lnsrch_Nucleotide_Frequencies = Backtracking_Line_Search;
constexpr LineSearch Lnsrch_RR_Cov_Param = Backtracking_Line_Search;
