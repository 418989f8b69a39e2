// Optimising one parameter of the model. `param` is the field of the tree's model that holds it.
// Afterwards the model and c_lnL agree with the best value found, but the sides are stale.
#pragma once

#include "core/tree/tree.h"
#include "numeric/brent.h"

struct Range {
  double low, high;
};

constexpr Range PINV_RANGE = {1e-4, 0.9999};

// Evaluates `objective` at values that are only being tried. In F84, frequencies that cannot carry
// ts_tv_ratio raise it; a trial does so silently and not for good, or the search could not return
// to the best point that it has seen.
double As_Trial(double (*objective)(Tree*), Tree* tree);

// Searches until the value is known to within `tol` of itself. Returns c_lnL.
double Generic_Brent(double& param, Tree* tree, Bracket bracket, double tol);

// The same on *param, with the bracket as numbers. It takes the iteration limit and the quick stop
// that some callers pass after the tolerance, and reads neither: it stops on its interval.
inline double Generic_Brent(double* param, Tree* tree, double ax, double bx, double cx, double tol,
                            int /*it_max*/ = 0, bool /*quick_stop*/ = false) {
  return Generic_Brent(*param, tree, {ax, bx, cx}, tol);
}

// Generic_Brent from the present value, at the tolerance `tol`. Ends the run if the result lies
// more than min_diff_lk_global below the c_lnL that it starts from, whatever `tol` is.
void Optimize_Single_Param_Generic(Tree* tree, double& param, Range range, double tol);

// The same at the tolerance min_diff_lk_global, as a pass over the parameters takes it.
inline void Optimize_Single_Param_Generic(Tree* tree, double& param, Range range) {
  Optimize_Single_Param_Generic(tree, param, range, tree->mod->optim->min_diff_lk_global);
}

// The same on *param, with the range as numbers.
inline void Optimize_Single_Param_Generic(Tree* tree, double* param, double ax, double cx,
                                          double tol) {
  Optimize_Single_Param_Generic(tree, *param, {ax, cx}, tol);
}
