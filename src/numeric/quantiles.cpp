/*
 * Inverts the normal distribution with a closed formula and the chi-square distribution by
 * iteration. PointChi2 picks one of three rough starts from p and the degrees of freedom, and
 * Refine then improves it until the distribution function at x agrees with p. The equation carries
 * the log gamma of the shape, so that it is worked out once. Very small starts and very large
 * shapes skip the refinement.
 */
#include "numeric/quantiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/console.h"
#include "numeric/polynomial.h"

constexpr double LEAST_NORMAL_TAIL = 1e-20;
constexpr double LOWEST_P = 2e-6, HIGHEST_P = 0.999998;
constexpr double LN_2 = 0.6931471805;
constexpr double PRECISION = 5e-7;
constexpr double START_PRECISION = 0.01;
constexpr double NEAR_ZERO_FREEDOM = 1.24;  // below this times -ln p, the quantile is near 0
constexpr double LITTLE_FREEDOM = 0.32;
constexpr double LITTLE_FREEDOM_GUESS = 0.4;
constexpr int MAX_STEPS = 100;  // a handful is the rule

double PointNormal(double p) {
  // The formula serves the upper half, and symmetry gives the other: p = 0.025 and 0.975 share the
  // tail 0.025 and yield about -1.96 and 1.96.
  const double tail = std::min(p, 1 - p);
  if (tail < LEAST_NORMAL_TAIL) return -std::numeric_limits<double>::infinity();
  const double y = std::sqrt(-2 * std::log(tail));
  const double above =
      Polynomial(y, {-0.322232431088, -1, -0.342242088547, -0.0204231210245, -4.53642210148e-5});
  const double below = Polynomial(
      y, {0.099348462606, 0.588581570495, 0.531103462366, 0.10353775285, 0.0038560700634});
  const double z = y + above / below;
  return p < 0.5 ? -z : z;
}

// A chi-square variable is twice a gamma variable of shape v / 2.
struct Chi2Equation {
  double p;
  double shape;
  double ln_gamma;  // of the shape
};

static bool Has_Settled(double before, double after, double precision) {
  // Negated so that a NaN counts as settled and ends the iteration.
  return !(std::abs(before / after - 1) > precision);
}

// Near 0 the distribution function is a plain power.
static double Start_Near_Zero(const Chi2Equation& equation) {
  const auto [p, shape, ln_gamma] = equation;
  // Solves p = y^shape / (shape Gamma(shape)) for the gamma quantile y, and LN_2 doubles it. For p
  // = 0.01 and two degrees of freedom it gives 0.02, where the exact value is 0.0201.
  return std::exp((std::log(p) + std::log(shape) + ln_gamma) / shape + LN_2);
}

// Newton steps on a rational approximation of the upper tail.
static double Start_With_Little_Freedom(const Chi2Equation& equation) {
  const auto [p, shape, ln_gamma] = equation;
  double x = LITTLE_FREEDOM_GUESS;
  for (int step = 0; step < MAX_STEPS; ++step) {
    const double above = Polynomial(x, {1, 4.67, 1}), below = Polynomial(x, {0, 6.73, 6.66, 1});
    const double log_slope =
        -0.5 + Polynomial(x, {4.67, 2}) / above - Polynomial(x, {6.73, 13.32, 3}) / below;
    const double wanted_over_tail =
        std::exp(std::log(1 - p) + ln_gamma + x / 2 + (shape - 1) * LN_2) * below / above;
    const double before = x;
    // The slope is that of the log of the tail, so the relative error is what gets divided by it.
    // A rough result will do, as Refine follows.
    x -= (1 - wanted_over_tail) / log_slope;
    if (Has_Settled(before, x, START_PRECISION)) break;
  }
  return x;
}

// The cube root is nearly normal, except far out in the upper tail.
static double Start_By_Cube_Root(const Chi2Equation& equation) {
  const auto [p, shape, ln_gamma] = equation;
  const double v = 2 * shape, variance = 0.222222 / v;
  const double x = v * std::pow(PointNormal(p) * std::sqrt(variance) + 1 - variance, 3);
  const bool far_out = x > 2.2 * v + 6;
  // Far out, the upper tail is nearly its leading term; this solves that term for x, with the cube
  // root value inside the logarithm.
  return far_out ? -2 * (std::log(1 - p) - (shape - 1) * std::log(x / 2) + ln_gamma) : x;
}

// The step from x that makes up for a `shortfall` of probability: Newton's, corrected by seven
// terms of the Taylor series of the quantile function.
static double Taylor_Step(const Chi2Equation& equation, double x, double shortfall) {
  const double c = equation.shape - 1;
  // The shortfall over the density at x, with the density kept in logs so that its factors cannot
  // overflow.
  const double newton =
      shortfall * std::exp(equation.shape * LN_2 + equation.ln_gamma + x / 2 - c * std::log(x));
  const double b = newton / x, a = newton / 2 - b * c;
  const double s1 = Polynomial(a, {210, 140, 105, 84, 70, 60}) / 420;
  const double s2 = Polynomial(a, {420, 735, 966, 1141, 1278}) / 2520;
  const double s3 = Polynomial(a, {210, 462, 707, 932}) / 2520;
  const double s4 = (Polynomial(a, {252, 672, 1182}) + c * Polynomial(a, {294, 889, 1740})) / 5040;
  const double s5 = (Polynomial(a, {84, 264}) + c * Polynomial(a, {175, 606})) / 2520;
  const double s6 = Polynomial(c, {120, 346, 127}) / 5040;
  return newton * (1 + newton / 2 * s1 - b * c * Polynomial(-b, {s1, s2, s3, s4, s5, s6}));
}

static double Refine(const Chi2Equation& equation, double x) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const double reached = IncompleteGamma(x / 2, equation.shape, equation.ln_gamma);
    // A negative result is OUT_OF_DOMAIN, which comes back once a step has taken x below 0 or to
    // NaN.
    if (reached < 0) {
      Tazro_Printf("\nerr IncompleteGamma");
      return OUT_OF_DOMAIN;
    }
    const double before = x;
    x += Taylor_Step(equation, x, equation.p - reached);
    if (Has_Settled(before, x, PRECISION)) break;
  }
  return x;
}

double PointChi2(double p, double v) {
  if (!(p >= LOWEST_P && p <= HIGHEST_P && v > 0)) return OUT_OF_DOMAIN;
  const Chi2Equation equation = {p, v / 2, LnGamma(v / 2)};
  // For p = 0.01 the bound is about 5.7 degrees of freedom.
  if (v < -NEAR_ZERO_FREEDOM * std::log(p)) {
    const double start = Start_Near_Zero(equation);
    return start < PRECISION ? start : Refine(equation, start);
  }
  // Having passed the test above, so small a v implies p above about 0.77.
  if (v <= LITTLE_FREEDOM) return Refine(equation, Start_With_Little_Freedom(equation));
  const double start = Start_By_Cube_Root(equation);
  // For such shapes IncompleteGamma uses the cube root itself, so refining would only solve the
  // same approximation again.
  return equation.shape > NORMAL_ROOT_SHAPE ? start : Refine(equation, start);
}
