/*
 * Works out the gamma distribution function by one of three routes, chosen by shape and by where x
 * lies. The series and the continued fraction each give a tail divided by a common unit, which is
 * formed from logarithms so that large powers do not overflow. Beyond NORMAL_ROOT_SHAPE a normal
 * approximation replaces both.
 */
#include "numeric/gamma_functions.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "numeric/polynomial.h"

constexpr double STIRLING_START = 7.0;  // the series is accurate from here on
constexpr double LN_SQRT_TWO_PI = 0.918938533204673;
constexpr double ACCURACY = 1e-8;
constexpr double RESCALE_AT = 1e30;
constexpr int MAX_FRACTION_TERMS = 100000;  // far more than NORMAL_ROOT_SHAPE needs

double LnGamma(double x) {
  if (x < 0) return NAN;
  double product = 1.0;
  // Gamma(x + 1) = x Gamma(x) lifts a small x to where the series holds: 5.5 becomes 7.5, and the
  // log of 5.5 * 6.5 is taken off at the end.
  for (; x < STIRLING_START; ++x) product *= x;
  const double series = Polynomial(
      1 / (x * x), {0.083333333333333, -0.002777777777778, 0.000793650793651, -0.000595238095238});
  return -std::log(product) + (x - 0.5) * std::log(x) - x + LN_SQRT_TWO_PI + series / x;
}

// The lower tail, in units of x^alpha exp(-x) / Gamma(alpha).
static double Lower_Tail_Series(double x, double alpha) {
  double sum = 1.0;
  // The terms shrink from the start because the caller comes here only with x <= 1 or x < alpha.
  for (double term = 1.0, divisor = alpha; term > ACCURACY; sum += term) term *= x / ++divisor;
  return sum / alpha;
}

// The upper tail in the same units, as a continued fraction.
static double Upper_Tail_Fraction(double x, double alpha) {
  struct Convergent {
    double above, below;
  };
  Convergent older = {1, x}, newer = {x + 1, x * (x + 2 - alpha)};
  double estimate = newer.above / newer.below;
  for (int n = 1; n <= MAX_FRACTION_TERMS; ++n) {
    const double of_newer = x + 2 * (n + 1) - alpha, of_older = n * (n + 1 - alpha);
    older = std::exchange(newer, {of_newer * newer.above - of_older * older.above,
                                  of_newer * newer.below - of_older * older.below});
    if (newer.below != 0) {
      const double next = newer.above / newer.below, change = std::abs(next - estimate);
      // The break leaves the previous convergent as the answer, which is within the accuracy of
      // this one.
      if (change <= ACCURACY && change <= ACCURACY * next) break;
      estimate = next;
    }
    // Only ratios count, so dividing both convergents alike prevents overflow and changes no
    // estimate.
    if (std::abs(newer.above) >= RESCALE_AT) {
      older = {older.above / RESCALE_AT, older.below / RESCALE_AT};
      newer = {newer.above / RESCALE_AT, newer.below / RESCALE_AT};
    }
  }
  return estimate;
}

static double Lower_Tail_By_Cube_Root(double x, double alpha) {
  const double sd = 1 / (3 * std::sqrt(alpha));
  // The cube root of x / alpha has mean 1 - sd^2, hence the added sd.
  const double z = (std::cbrt(x / alpha) - 1) / sd + sd;
  return std::erfc(-z / std::numbers::sqrt2) / 2;
}

double IncompleteGamma(double x, double alpha, double ln_gamma_alpha) {
  if (x == 0) return 0.0;
  if (!(x > 0 && alpha > 0)) return OUT_OF_DOMAIN;
  // An infinite x would make the exponent below infinity minus infinity.
  if (std::isinf(x)) return 1.0;
  if (alpha > NORMAL_ROOT_SHAPE) return Lower_Tail_By_Cube_Root(x, alpha);

  const double unit = std::exp(alpha * std::log(x) - x - ln_gamma_alpha);
  if (x <= 1 || x < alpha) return unit * Lower_Tail_Series(x, alpha);
  return unit == 0 ? 1.0 : 1 - unit * Upper_Tail_Fraction(x, alpha);
}
