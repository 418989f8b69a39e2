/*
 * Evaluates normal, exponential, Poisson and gamma densities, and some of their distribution
 * functions. The Poisson and gamma densities are summed as logarithms and exponentiated last, so
 * that large factors cancel before they can overflow. The versions that take moments convert them
 * and pass on, and both gamma integrals end in IncompleteGamma.
 */
#include "numeric/statistics/distributions.h"

#include <cmath>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/limits.h"
#include "numeric/gamma_functions.h"
#include "numeric/polynomial.h"

constexpr double TWO_PI = 6.283186;
constexpr double SQRT_TWO_PI = 2.5066284128286744;
constexpr double NORMAL_PEAK = 0.39894228;
// exp(500) is about 1e217, which a double still holds; it overflows a little above exp(709).
constexpr double LOG_DENSITY_LIMIT = 500.0;
constexpr double LEAST_GAMMA_X = 1e-10, INFINITE_GAMMA_X = 1e10;
constexpr double LEAST_MOMENT = 1e-20;

constexpr ErrorCode VARIANCE_TOO_SMALL = {"numeric", 307};
constexpr ErrorCode MEAN_TOO_SMALL = {"numeric", 315};
constexpr ErrorCode NEGATIVE_COUNT = {"numeric", 390};
constexpr ErrorCode BAD_POISSON_ARGUMENT = {"numeric", 464};

double CDF_Normal(double x, double mean, double sd) {
  const double z = (x - mean) / sd, t = 1 / (1 + 0.2316419 * std::abs(z));
  const double tail_over_density =
      Polynomial(t, {0, 0.31938153, -0.356563782, 1.781477937, -1.821255978, 1.330274429});
  const double tail = NORMAL_PEAK * std::exp(-z * z / 2) * tail_over_density;
  // The tail is the part beyond |z|. At z = 0, t is 1 and the tail about 0.5, so the two branches
  // meet.
  return z >= 0 ? 1 - tail : tail;
}

double Dnorm(double x, double mean, double sd) {
  const double z = (x - mean) / sd;
  return std::exp(-z * z / 2) / (sd * SQRT_TWO_PI);
}

double Dnorm_Moments(double x, double mean, double var) { return Dnorm(x, mean, std::sqrt(var)); }

double Bivariate_Normal_Density(double x, double y, double mean_x, double mean_y, double sd_x,
                                double sd_y, double rho) {
  // Needs rho strictly between -1 and 1, as `unexplained` is a divisor below; a rho of 0.6 makes
  // it 0.64.
  const double z_x = (x - mean_x) / sd_x, z_y = (y - mean_y) / sd_y, unexplained = 1 - rho * rho;
  const double squared_distance = (z_x * z_x + z_y * z_y - 2 * rho * z_x * z_y) / unexplained;
  return std::exp(-squared_distance / 2) / (TWO_PI * sd_x * sd_y * std::sqrt(unexplained));
}

double Dexp(double x, double lambda) { return x < 0 ? 0.0 : lambda * std::exp(-lambda * x); }

double Dpois(double x, double lambda) {
  if (x < 0) {
    Tazro_Printf("\n. x = %f", x);
    Internal_Error(NEGATIVE_COUNT);
  }
  // Taken apart because 0 times ln 0 is not a number.
  if (x == 0 && lambda == 0) return 1.0;
  const double log_prob = x * std::log(lambda) - lambda - LnGamma(x + 1);
  // Also false when log_prob is not a number, as for a negative lambda, which then gets the
  // warning and the ceiling.
  if (log_prob < LOG_DENSITY_LIMIT) return std::exp(log_prob);
  Tazro_Printf("\n. WARNING v=%f x=%f param=%f", log_prob, x, lambda);
  return std::exp(LOG_DENSITY_LIMIT);
}

// Keeps ln x finite for Dgamma. A finite x above 1e10 passes unchanged.
static double Usable_Gamma_Argument(double x) {
  if (std::isinf(x)) {
    Tazro_Printf("\n. WARNING: huge value of x -> x = %G", x);
    return INFINITE_GAMMA_X;
  }
  if (x < LEAST_GAMMA_X) {
    Tazro_Printf("\n. WARNING: small value of x -> x = %G", x);
    return LEAST_GAMMA_X;
  }
  return x;
}

double Dgamma(double x, double shape, double scale) {
  // Must come before the replacement below, which would lift a negative x to 1e-10 and give it a
  // density.
  if (x < 0) return 0.0;
  x = Usable_Gamma_Argument(x);
  if (scale < 0 || shape < 0) {
    Tazro_Printf("\n. scale=%f shape=%f", scale, shape);
    Exit("\n");
  }
  const double log_density =
      (shape - 1) * std::log(x) - shape * std::log(scale) - x / scale - LnGamma(shape);
  // Unlike in Dpois, failing this ends the run; a scale of 0 does so, as its terms make infinity
  // minus infinity.
  if (log_density < LOG_DENSITY_LIMIT) return std::exp(log_density);
  Tazro_Printf("\n. WARNING v=%f x=%f shape=%f scale=%f", log_density, x, shape, scale);
  Tazro_Printf("\n. log(x) = %G LnGamma(shape)=%G", std::log(x), LnGamma(shape));
  Exit("\n");
}

double Dgamma_Moments(double x, double mean, double var) {
  if (var < LEAST_MOMENT || mean < LEAST_MOMENT) {
    Tazro_Printf("\n. var=%f mean=%f", var, mean);
    Internal_Exit(var < LEAST_MOMENT ? VARIANCE_TOO_SMALL : MEAN_TOO_SMALL, "\n");
  }
  // Solves mean = shape * scale and var = shape * scale^2: mean 6 and var 12 give shape 3 and
  // scale 2.
  return Dgamma(x, mean * mean / var, var / mean);
}

double CDF_Pois(double x, double lambda) {
  if (lambda < PMAT_FLOOR || x < 0) {
    Tazro_Printf("\n. param = %G x=%G", lambda, x);
    Internal_Error(BAD_POISSON_ARGUMENT);
  }
  return CDF_Gamma(x, lambda, 1.0);
}

double CDF_Gamma(double x, double shape, double scale) {
  return IncompleteGamma(x / scale, shape, LnGamma(shape));
}
