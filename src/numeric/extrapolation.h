// Estimating a function where it has not been evaluated.
#pragma once

#include <functional>
#include <span>

struct Approximation {
  double value;
  double error;  // an estimate: how much the last refinement changed the value
};

// The limit of function(step) as the step shrinks from `first_step` to 0, for a function whose
// error is a power series in the step. Stops when rounding begins to tell, or after ten steps.
Approximation Extrapolate_To_Zero_Step(const std::function<double(double)>& function,
                                       double first_step);

// The value at x of the polynomial through the points (xa[i], ya[i]), of which there is at least
// one. The error has a sign. Ends the run when two points have the same abscissa.
Approximation Polint(std::span<const double> xa, std::span<const double> ya, double x);

// The same through the points 1 to n of xa and ya, which are counted from 1, with the value and its
// error written through y and dy.
inline void Polint(std::span<const double> xa, std::span<const double> ya, int n, double x,
                   double* y, double* dy) {
  const Approximation answer = Polint(xa.subspan(1, n), ya.subspan(1, n), x);
  *y = answer.value;
  *dy = answer.error;
}
