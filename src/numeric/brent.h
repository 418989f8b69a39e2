// Brent's search for the maximum of a function of one variable: parabolic steps where they can be
// trusted, golden-section steps elsewhere. Its users differ in the function and in when they stop.
#pragma once

#include <cmath>
#include <limits>

#include "core/base/limits.h"

constexpr double GOLDEN_STEP = 0.381966;
constexpr int BRENT_ITERATION_CAP = 10000;

// The two ends of an interval, in either order, and a point between them to start from.
struct Bracket {
  double ax, bx, cx;
};

struct Sample {
  double x, value;
};

struct BrentSearch {
  double tol;  // trials keep this far, relative to its size, from the best point
  double lowest_trial;
  double low, high;            // the interval that is left
  Sample best, second, third;  // the points that the parabola goes through
  double start_value;
  double last_value, previous_value = LNL_UNSET;  // of the two latest evaluations
  double step = 0.0, earlier_step = 0.0;
  int iteration = 1;

  // True when the search was abandoned rather than stopped.
  bool Overflowed() const { return iteration > BRENT_ITERATION_CAP; }
};

// Stopping rule: the interval has shrunk to the tolerance around the best point.
bool Interval_Is_Small(const BrentSearch& search);

// Stopping rule: the two latest values agree within `tol` and are no worse than the start, or the
// iterations are used up.
bool Value_Has_Settled(const BrentSearch& search, double tol, int it_max);

// Ends the run when the search was abandoned.
void Require_Convergence(const BrentSearch& search);

// The steps of Brent_Maximise.
BrentSearch Start_Brent(Bracket bracket, double start_value, double tol, double lowest_trial);
double Next_Brent_Trial(BrentSearch& search);
void Take_Brent_Trial(BrentSearch& search, Sample trial);

constexpr double NO_LOWEST_TRIAL = std::numeric_limits<double>::lowest();

// Searches until should_stop(search) holds, and returns the final state: the answer is its `best`.
// The function is evaluated at the absolute value of each point, and not again at the best one.
template <typename Function, typename StoppingRule>
BrentSearch Brent_Maximise(Bracket bracket, double tol, double lowest_trial,
                           const Function& function, const StoppingRule& should_stop) {
  BrentSearch search = Start_Brent(bracket, function(std::abs(bracket.bx)), tol, lowest_trial);
  while (!search.Overflowed() && !should_stop(search)) {
    const double x = Next_Brent_Trial(search);
    Take_Brent_Trial(search, {x, function(std::abs(x))});
  }
  return search;
}
