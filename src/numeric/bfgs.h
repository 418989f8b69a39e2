// Quasi-Newton minimisation in several parameters at once.
#pragma once

#include <span>

#include "numeric/derivatives.h"

// Fills g with the gradient at p, and leaves p as it was.
using Gradient = void (*)(Tree*, std::span<double> p, double step, Objective, std::span<double> g);

// Searches from xold, which has the value fold and the gradient g, along `direction` and no farther
// than stpmax. Leaves the point that it accepts in x, and returns its value. It may change xold and
// the direction.
using LineSearch = double (*)(Tree*, std::span<double> xold, double fold, std::span<const double> g,
                              std::span<double> direction, std::span<double> x, double stpmax);

// Minimises the objective in p, which is where the objective reads its parameters, until they stop
// moving or the gradient, relative to them and to the value, is below gtol. `step` goes to the
// gradient. p is never left at a worse point than it started from.
//
// False when the first line search gets nowhere, when a value or a gradient is not finite, or when
// the iterations run out. Only in the last case was the objective not last evaluated at p.
bool BFGS(Tree* tree, std::span<double> p, double gtol, double step, Objective objective,
          Gradient gradient, LineSearch line_search);

// The gradient and the line search as code outside the program writes them: with the count of
// parameters, and the line search on plain arrays, with the value of the point that it accepts
// written through f, and through check 1 when it gave up where it started, 0 otherwise. Its result
// is not read.
using GradientWithCount = void (*)(Tree*, std::span<double> p, int n, double step, Objective,
                                   std::span<double> g);
using LineSearchWithCheck = double (*)(Tree*, int n, double* xold, double fold, double* g,
                                       double* direction, double* x, double* f, double stpmax,
                                       int* check);

// BFGS in the first n parameters, with callbacks of those forms. Sets *failed to 1 where BFGS
// returns false, and leaves it alone otherwise.
void BFGS(Tree* tree, std::span<double> p, int n, double gtol, double step, Objective objective,
          GradientWithCount gradient, LineSearchWithCheck line_search, int* failed);
