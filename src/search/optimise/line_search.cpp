#include "search/optimise/line_search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "model/likelihood/total_lk.h"
#include "search/optimise/one_parameter.h"

constexpr double SUFFICIENT_DECREASE = 1e-4;  // share of what the slope promises
constexpr double PARAMETER_TOLERANCE = 1e-7;
constexpr double LEAST_SHRINKAGE = 0.5, MOST_SHRINKAGE = 0.1;

// A step along the direction, and how far its value lies above the tangent at the start.
struct Trial {
  double step, excess;
};

static void Limit_Length(std::span<double> direction, double longest) {
  const double length =
      std::sqrt(std::inner_product(direction.begin(), direction.end(), direction.begin(), 0.0));
  if (length <= longest) return;
  for (double& entry : direction) entry *= longest / length;
}

// Below it, no parameter moves by more than the tolerance.
static double Least_Step(std::span<const double> start, std::span<const double> direction) {
  double fastest = 0;
  for (size_t i = 0; i < start.size(); ++i) {
    fastest = std::max(fastest, std::abs(direction[i]) / std::max(std::abs(start[i]), 1.0));
  }
  return PARAMETER_TOLERANCE / fastest;
}

// The minimum of a step^3 + b step^2 + slope step, drawn through two trials.
static double Cubic_Minimum(double slope, Trial latest, Trial earlier) {
  const double bend = latest.excess / (latest.step * latest.step);
  const double earlier_bend = earlier.excess / (earlier.step * earlier.step);
  const double a = (bend - earlier_bend) / (latest.step - earlier.step);
  const double b = bend - a * latest.step;
  if (a == 0) return -slope / (2 * b);
  const double discriminant = b * b - 3 * a * slope;
  if (discriminant < 0) return LEAST_SHRINKAGE * latest.step;
  const double root = std::sqrt(discriminant);
  return b <= 0 ? (root - b) / (3 * a) : -slope / (b + root);
}

static double Shorter_Step(double slope, Trial latest, const std::optional<Trial>& earlier) {
  double step = earlier ? Cubic_Minimum(slope, latest, *earlier) : -slope / (2 * latest.excess);
  // Downhill, the parabola through the first trial is known to give a shorter step.
  if (earlier || slope >= 0) step = std::min(LEAST_SHRINKAGE * latest.step, step);
  return std::max(MOST_SHRINKAGE * latest.step, step);
}

double Backtracking_Line_Search(Tree* tree, std::span<double> parameters, double fold,
                                std::span<const double> g, std::span<double> direction,
                                std::span<double> x, double stpmax) {
  const std::vector<double> start(parameters.begin(), parameters.end());
  Limit_Length(direction, stpmax);
  const double slope = std::inner_product(g.begin(), g.end(), direction.begin(), 0.0);
  const double least_step = Least_Step(start, direction);

  std::optional<Trial> earlier;
  for (double step = 1; step >= least_step;) {
    for (size_t i = 0; i < start.size(); ++i) {
      x[i] = parameters[i] = std::abs(start[i] + step * direction[i]);
    }
    const double f = As_Trial(Return_Abs_Lk, tree);
    std::ranges::copy(start, parameters.begin());
    if (f <= fold + SUFFICIENT_DECREASE * step * slope) return f;
    const Trial latest = {step, f - fold - step * slope};
    step = Shorter_Step(slope, latest, earlier);
    earlier = latest;
  }
  std::ranges::copy(start, x.begin());
  return fold;
}
