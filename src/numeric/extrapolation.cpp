#include "numeric/extrapolation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/base/fatal.h"

constexpr int MAX_STEPS = 10;
constexpr double STEP_RATIO = 1.4;
constexpr double ERROR_UNKNOWN = 1e30;
constexpr double TOLERATED_SETBACK = 2.0;  // times the least error so far

Approximation Extrapolate_To_Zero_Step(const std::function<double(double)>& function,
                                       double first_step) {
  Approximation best = {0.0, ERROR_UNKNOWN};
  double step = first_step;
  // Entry k is rid of the first k terms of the error.
  std::array<double, MAX_STEPS> finer = {function(step)};
  for (int round = 1; round < MAX_STEPS; ++round) {
    const std::array<double, MAX_STEPS> coarser = finer;
    step /= STEP_RATIO;
    finer[0] = function(step);
    double shrinkage = 1.0;
    for (int k = 1; k <= round; ++k) {
      shrinkage *= STEP_RATIO;
      finer[k] = (finer[k - 1] * shrinkage - coarser[k - 1]) / (shrinkage - 1);
      const double error =
          std::max(std::abs(finer[k] - finer[k - 1]), std::abs(finer[k] - coarser[k - 1]));
      if (error <= best.error) best = {finer[k], error};
    }
    if (std::abs(finer[round] - coarser[round - 1]) >= TOLERATED_SETBACK * best.error) break;
  }
  return best;
}

Approximation Polint(std::span<const double> xa, std::span<const double> ya, double x) {
  const int n = xa.size();
  // The answer grows from the nearest point, each time toward the side that has more points left.
  int first =
      std::ranges::min_element(xa, {}, [x](double at) { return std::abs(x - at); }) - xa.begin();
  Approximation answer = {ya[first], 0.0};

  // Entry i is the value of the polynomial through the points from i to i + degree.
  std::vector<double> values(ya.begin(), ya.end());
  for (int degree = 1; degree < n; ++degree) {
    for (int i = 0; i + degree < n; ++i) {
      const double width = xa[i + degree] - xa[i];
      if (width == 0) Exit("\n. Error in routine POLINT.\n");
      values[i] += (values[i + 1] - values[i]) * (x - xa[i]) / width;
    }
    const int left_after = n - degree - first;
    if (first >= left_after) --first;
    answer = {values[first], values[first] - answer.value};
  }
  return answer;
}
