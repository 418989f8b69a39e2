// Walking uphill until a maximum is enclosed, and the golden-section search within such a bracket.
#pragma once

#include <functional>
#include <limits>

#include "numeric/brent.h"

using RealFunction = std::function<double(double)>;

// Three points in a row, of which b is the highest once a maximum is enclosed.
struct SampledBracket {
  Sample a, b, c;

  Bracket Points() const { return {a.x, b.x, c.x}; }
  SampledBracket Non_Negative() const;

  // For callers that hand places for the points and, as minus the function, for their values.
  void Leave_In(double* at_a, double* at_b, double* at_c) const {
    *at_a = a.x;
    *at_b = b.x;
    *at_c = c.x;
  }
  void Leave_In(double* at_a, double* at_b, double* at_c, double* fa, double* fb,
                double* fc) const {
    Leave_In(at_a, at_b, at_c);
    *fa = -a.value;
    *fb = -b.value;
    *fc = -c.value;
  }
};

struct BracketingRules {
  double least_gain = 0.0;  // the walk goes on while c is higher than b by more than this
  double lower = std::numeric_limits<double>::lowest();  // every point is kept within these
  double upper = std::numeric_limits<double>::max();
  std::function<void(const SampledBracket&)> before_each_round = nullptr;
};

// Starts from two points. The function is evaluated at the absolute value of each point.
SampledBracket Bracket_Maximum(double first, double second, const RealFunction& function,
                               const BracketingRules& rules = {});

// The state of a golden-section search: two inner points between two ends.
struct GoldenSection {
  double low, high;
  Sample lower, upper;
  double ratio;  // a new point lies this far into the interval that it divides

  const Sample& Best() const { return lower.value > upper.value ? lower : upper; }
};

// Takes `start` as one inner point, and evaluates the other in the longer interval beside it.
GoldenSection Start_Golden_Section(double low, Sample start, double high, double ratio,
                                   const RealFunction& function);

// Gives up the interval beyond the worse inner point and evaluates a new one, which it returns.
Sample Shrink_Golden_Section(GoldenSection& section, const RealFunction& function);

// Shrinks the bracket until its width is `tol` of the inner points, or for `it_max` steps, and
// returns the better inner point. The function is evaluated at the absolute value of each point.
Sample Golden_Maximise(Bracket bracket, double tol, const RealFunction& function,
                       int it_max = std::numeric_limits<int>::max());
