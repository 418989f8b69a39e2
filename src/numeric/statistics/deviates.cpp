#include "numeric/statistics/deviates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "numeric/factorisation.h"
#include "numeric/matrix_view.h"
#include "numeric/quantiles.h"
#include "numeric/random.h"
#include "numeric/statistics/distributions.h"

constexpr double TWO_PI = 6.283186;
constexpr double ALMOST_ZERO = 1e-30;

double Rnorm(double mean, double sd) {
  const double radius = std::sqrt(-2 * std::log(Uni()));
  return mean + sd * radius * std::cos(TWO_PI * Uni());
}

double Rnorm_Trunc(double mean, double sd, double lower, double upper) {
  const double below = CDF_Normal(lower, mean, sd), within = CDF_Normal(upper, mean, sd) - below;
  double z = PointNormal(below + within * Uni());
  if (std::isinf(z)) z = 0.0;
  // The two approximations are not quite each other's inverse.
  return std::max(lower, std::min(mean + sd * z, upper));
}

// Coordinate i is draw(i, mean, sd), with its mean and spread given the coordinates before it.
template <typename Draw>
static std::vector<double> Draw_In_Turn(std::span<const double> mean, std::span<const double> cov,
                                        const Draw& draw) {
  const int n = mean.size();
  std::vector<double> cells = Cholesky_Decomp(cov, n), x(mean.begin(), mean.end());
  const RealMatrix factor = {cells, n, n};
  for (int i = 0; i < n; ++i) {
    const double expected = std::exchange(x[i], draw(i, x[i], factor(i, i)));
    const double surprise = (x[i] - expected) / factor(i, i);
    for (int later = i + 1; later < n; ++later) x[later] += factor(later, i) * surprise;
  }
  return x;
}

std::vector<double> Rnorm_Multid(std::span<const double> mean, std::span<const double> cov) {
  return Draw_In_Turn(mean, cov, [](int, double centre, double sd) { return Rnorm(centre, sd); });
}

std::vector<double> Rnorm_Multid_Trunc(std::span<const double> mean, std::span<const double> cov,
                                       std::span<const double> upper,
                                       std::span<const double> lower) {
  return Draw_In_Turn(mean, cov, [&](int i, double centre, double sd) {
    return Rnorm_Trunc(centre, sd, lower[i], upper[i]);
  });
}

double Rexp(double lambda) { return -std::log(Uni() + ALMOST_ZERO) / lambda; }

// Rejection under a cover that is x^(shape - 1) up to 1, and exp(-x) beyond.
double Ahrensdietergamma(double shape) {
  if (!(shape > 0)) return 0.0;
  const double whole_area = 1 + shape / std::numbers::e;  // that up to 1 being 1
  while (true) {
    const double area = whole_area * Uni(), height = Uni();
    const bool beyond_one = area > 1;
    const double x =
        beyond_one ? -std::log((whole_area - area) / shape) : std::pow(area, 1 / shape);
    if ((beyond_one ? std::pow(x, shape - 1) : std::exp(-x)) > height) return x;
  }
}

double Rgamma(double shape, double scale) {
  // One logarithm for each draw, as the product of some hundreds of them would underflow.
  double sum = 0.0;
  for (; shape >= 1; --shape) sum += Rexp(1.0);
  return scale * (sum + Ahrensdietergamma(shape));
}
