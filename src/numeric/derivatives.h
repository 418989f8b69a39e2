// Derivatives of an objective, from its values just above the present point.
#pragma once

#include <span>

#include "numeric/extrapolation.h"

struct Tree;

// The value at the parameters that the tree's model holds now.
using Objective = double (*)(Tree*);

enum DerivativeMode {
  DERIVATIVE_FORWARD,       // one difference, without an estimate of its error
  DERIVATIVE_EXTRAPOLATED,  // up to ten with shrinking steps, extrapolated to a step of 0
};

// The derivative in x, a parameter that the objective reads and at which it has the value f0. The
// step h is absolute and must not be 0. Puts x back, but leaves the tree as of the last trial.
Approximation Num_Derivatives_One_Param(Objective objective, Tree* tree, double f0, double& x,
                                        double h, DerivativeMode mode);

// The same with the parameter given by its address, and the mode as a number: 0 for a forward
// difference, any other for extrapolation, whose estimate of the error is written through err.
inline double Num_Derivatives_One_Param(Objective objective, Tree* tree, double f0, double* x,
                                        double h, double* err, int mode) {
  const Approximation slope = Num_Derivatives_One_Param(
      objective, tree, f0, *x, h, mode == 0 ? DERIVATIVE_FORWARD : DERIVATIVE_EXTRAPOLATED);
  if (mode != 0) *err = slope.error;
  return slope.value;
}

// Fills g with the forward difference in each parameter of p: one evaluation each, and one more.
void Num_Derivative_Several_Param(Tree* tree, std::span<double> p, double step, Objective objective,
                                  std::span<double> g);

// The same in the first n parameters.
inline void Num_Derivative_Several_Param(Tree* tree, std::span<double> p, int n, double step,
                                         Objective objective, std::span<double> g) {
  Num_Derivative_Several_Param(tree, p.first(n), step, objective, g.first(n));
}
