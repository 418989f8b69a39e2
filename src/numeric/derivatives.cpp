/*
 * Estimates slopes by moving one parameter at a time and evaluating the objective again, against a
 * base value f0 that stays valid because each parameter is put back before the next one moves.
 */
#include "numeric/derivatives.h"

#include <utility>

#include "core/base/fatal.h"

Approximation Num_Derivatives_One_Param(Objective objective, Tree* tree, double f0, double& x,
                                        double h, DerivativeMode mode) {
  if (h == 0) Warn_And_Exit("\n. h must be nonzero in Dfridr.");
  const auto difference = [&](double step) {
    // The old value is saved, since subtracting the step again could leave a rounding error.
    const double start = std::exchange(x, x + step);
    const double slope = (objective(tree) - f0) / step;
    x = start;
    return slope;
  };
  if (mode == DERIVATIVE_FORWARD) return {difference(h), 0.0};
  return Extrapolate_To_Zero_Step(difference, h);
}

void Num_Derivative_Several_Param(Tree* tree, std::span<double> p, double step, Objective objective,
                                  std::span<double> g) {
  const double f0 = objective(tree);
  for (size_t i = 0; i < p.size(); ++i) {
    g[i] = Num_Derivatives_One_Param(objective, tree, f0, p[i], step, DERIVATIVE_FORWARD).value;
  }
}
