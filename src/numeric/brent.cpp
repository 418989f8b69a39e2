/*
 * Holds the steps of a search for a maximum, which a caller repeats: Next_Brent_Trial proposes a
 * point, the caller evaluates it, and Take_Brent_Trial narrows the interval and re-ranks the three
 * samples. The state lives in BrentSearch, and each proposal relies on the previous trial having
 * been taken in. The stopping rules only read that state.
 */
#include "numeric/brent.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/fatal.h"

constexpr double ABSOLUTE_STEP_TOLERANCE = 1e-10;

static double Middle(const BrentSearch& search) { return (search.low + search.high) / 2; }

static double Smallest_Step(const BrentSearch& search) {
  // The absolute part keeps the step above zero when the best point is at 0.
  return search.tol * std::abs(search.best.x) + ABSOLUTE_STEP_TOLERANCE;
}

// The step to the top of the parabola, if that lies inside the interval and is less than half of
// `step_to_halve`: steps that do not shrink are a sign that the function is no parabola.
static std::optional<double> Parabolic_Step(const BrentSearch& search, double step_to_halve) {
  const double x = search.best.x;
  const double to_second = x - search.second.x, to_third = x - search.third.x;
  const double r = to_second * (search.third.value - search.best.value);
  const double s = to_third * (search.second.value - search.best.value);
  // For -(x - 3)^2 with best 2, second 1 and third 0, r is -8 and s is -6. The numerator is then 4
  // and the denominator 4, so the step is 1 and leads to 3.
  const double numerator = (s > r ? -1 : 1) * (to_third * s - to_second * r);
  const double denominator = 2 * std::abs(s - r);
  // The strict comparisons also reject a zero denominator, as when samples coincide, so the
  // division below is never by zero.
  const bool trusted = std::abs(numerator) < std::abs(denominator * step_to_halve / 2) &&
                       numerator > denominator * (search.low - x) &&
                       numerator < denominator * (search.high - x);
  if (!trusted) return std::nullopt;

  const double step = numerator / denominator, smallest = Smallest_Step(search);
  const bool at_an_end =
      x + step - search.low < 2 * smallest || search.high - (x + step) < 2 * smallest;
  if (!at_an_end) return step;
  return Middle(search) > x ? smallest : -smallest;
}

bool Interval_Is_Small(const BrentSearch& search) {
  // Equivalent to saying that the farther end of the interval lies within two smallest steps of
  // the best point.
  return std::abs(search.best.x - Middle(search)) <=
         2 * Smallest_Step(search) - (search.high - search.low) / 2;
}

bool Value_Has_Settled(const BrentSearch& search, double tol, int it_max) {
  const bool settled = std::abs(search.last_value - search.previous_value) < tol &&
                       search.last_value > search.start_value - tol;
  return settled || search.iteration >= it_max;
}

void Require_Convergence(const BrentSearch& search) {
  if (search.Overflowed()) Exit("\n. Too many iterations in BRENT !");
}

BrentSearch Start_Brent(Bracket bracket, double start_value, double tol, double lowest_trial) {
  const Sample start = {bracket.bx, start_value};
  return {.tol = tol,
          .lowest_trial = lowest_trial,
          .low = std::min(bracket.ax, bracket.cx),
          .high = std::max(bracket.ax, bracket.cx),
          .best = start,
          .second = start,
          .third = start,
          .start_value = start_value,
          .last_value = start_value};
}

double Next_Brent_Trial(BrentSearch& search) {
  const double x = search.best.x, smallest = Smallest_Step(search);
  std::optional<double> step;
  if (std::abs(search.earlier_step) > smallest) {
    // The step before last is the one to halve, and the last step takes its place for the next
    // round. At the start earlier_step is 0, so the first step is a golden one.
    step = Parabolic_Step(search, std::exchange(search.earlier_step, search.step));
  }
  if (!step) {
    // The step goes into the longer side. With an interval from 0 to 10 and the best at 4,
    // earlier_step is 6 and the trial lands near 6.29.
    search.earlier_step = (x >= Middle(search) ? search.low : search.high) - x;
    step = GOLDEN_STEP * search.earlier_step;
  }
  search.step = *step;
  const double taken = std::abs(*step) >= smallest ? *step : *step > 0 ? smallest : -smallest;
  return std::max(x + taken, search.lowest_trial);
}

void Take_Brent_Trial(BrentSearch& search, Sample trial) {
  // These two follow the order of evaluation, not the ranking, since Value_Has_Settled compares
  // consecutive trials.
  search.previous_value = std::exchange(search.last_value, trial.value);
  ++search.iteration;

  Sample &best = search.best, &second = search.second, &third = search.third;
  // A tie moves the best to the trial, and the old best becomes an end of the interval.
  if (trial.value >= best.value) {
    (trial.x >= best.x ? search.low : search.high) = best.x;
    third = std::exchange(second, std::exchange(best, trial));
    return;
  }
  (trial.x < best.x ? search.low : search.high) = trial.x;
  // An equal x marks a place that still repeats another sample, as all three do at the start, so
  // even a lower trial may fill it.
  if (trial.value >= second.value || second.x == best.x) {
    third = std::exchange(second, trial);
  } else if (trial.value >= third.value || third.x == best.x || third.x == second.x) {
    third = trial;
  }
}
