/*
 * Checks sample moments, kernel estimates, counting functions and probability distributions
 * against independent calculations. Densities are integrated numerically and compared with the
 * matching distribution functions, while coefficients are compared with a triangle built by
 * addition. The last test fixes which bad arguments give zero, which print a warning and which end
 * in a fatal error.
 */
#include <cmath>
#include <vector>

#include "numeric/statistics/combinatorics.h"
#include "numeric/statistics/distributions.h"
#include "numeric/statistics/samples.h"
#include "support/console.h"

using Values = std::vector<double>;

// Midpoint rule: each strip is sampled at its centre, so the function is never evaluated at `from`
// or `to`.
template <typename Function>
static double Integral(double from, double to, const Function& function) {
  constexpr int STRIPS = 5000;
  const double width = (to - from) / STRIPS;
  double sum = 0;
  for (int i = 0; i < STRIPS; ++i) sum += function(from + (i + 0.5) * width);
  return sum * width;
}

// Squares near 1e18 can't hold differences of one unit, so a variance taken as mean square minus
// squared mean would be lost. The divisor is the count, giving 2 / 3, and a second argument limits
// the sample to its first values.
TEST(Samples, MomentsSurviveALargeOffset) {
  const Values x = {1e9 + 1, 1e9 + 2, 1e9 + 3};
  EXPECT_DOUBLE_EQ(Mean(x), 1e9 + 2);
  EXPECT_DOUBLE_EQ(Var(x), 2.0 / 3);
  EXPECT_DOUBLE_EQ(Mean(x, 2), 1e9 + 1.5);
  EXPECT_DOUBLE_EQ(Var(x, 2), 0.25);
  EXPECT_TRUE(std::isnan(Mean({})));
}

TEST(Samples, KernelEstimatesAreMixturesOfNormalDensities) {
  const std::vector<Values> x = {{-1, 1}, {0, 6}};
  // Both columns have two values, with deviations 1 and 3, which scale the bandwidths. With one
  // variable the factor is 1.06 n^(-1/5), with two n^(-1/6).
  const double h = 1.06 * std::pow(2, -0.2);
  EXPECT_NEAR(Univariate_Kernel_Density_Estimate(0.3, x[0], 2),
              (Dnorm(0.3, -1, h) + Dnorm(0.3, 1, h)) / 2, 1e-7);
  const auto kernel = [&](int k) {
    const double width = std::pow(2, -1.0 / 6);
    return Bivariate_Normal_Density(0.3, 2, x[0][k], x[1][k], width, 3 * width, 0);
  };
  EXPECT_NEAR(Multivariate_Kernel_Density_Estimate(Values{0.3, 2}, x), (kernel(0) + kernel(1)) / 2,
              1e-7);
}

TEST(Combinatorics, CoefficientsMatchTheTriangleOfSums) {
  std::vector<int> row = {1};
  for (int n = 0; n <= 28; ++n) {
    row.push_back(0);
    for (int k = 0; k <= n + 1; ++k) EXPECT_EQ(Choose(n, k), row[k]);
    for (int k = 0; k <= n; ++k) EXPECT_EQ(Bico(n, k), row[k]);
    // Goes from the right, so row[k - 1] still belongs to the previous row when it is added.
    for (int k = n + 1; k > 0; --k) row[k] += row[k - 1];
  }
  EXPECT_EQ(Choose(34, 17), 2333606220);
  EXPECT_EQ(Choose(66, 33), 7219428434016265740);
  // C(67, 33) is about 1.4e19, beyond a signed 64-bit integer, which C(66, 33) still fits.
  EXPECT_FATAL(Choose(67, 33), "overflow in routine CHOOSE");
  for (int n : {0, 1, 10, 10, 100, 101, 500}) EXPECT_NEAR(Factln(n), LnFact(n), 1e-8);
  EXPECT_NEAR(Gammln(0.5), std::lgamma(0.5), 1e-9);
  EXPECT_FATAL(Factln(-1), "negative factorial in routine FACTLN");
}

TEST(Combinatorics, BinomialProbabilitiesHaveTheirMeanForAnyNumberOfTrials) {
  for (int n : {2, 40, 3000}) {
    double mean = 0;
    for (int k = 0; k <= n; ++k) mean += k * Pbinom(n, k, 0.3);
    EXPECT_NEAR(mean / n, 0.3, 1e-8) << n;
  }
  const double log_ways = std::lgamma(1001) - 2 * std::lgamma(501);
  // Compared as logarithms, because 0.16^500 alone is below the smallest double.
  EXPECT_NEAR(std::log(Pbinom(1000, 500, 0.2)), log_ways + 500 * std::log(0.2 * 0.8), 1e-7);
  for (double p : {0, 1}) {
    for (int k : {0, 1000, 2000}) EXPECT_EQ(Pbinom(2000, k, p), k == 2000 * p);
  }
}

TEST(Combinatorics, BinaryDigitsStartWithTheLeast) {
  const auto digits = [](int value) {
    std::vector<int> bits(4, 9);
    Binary_Decomposition(value, bits, 4);
    return bits;
  };
  EXPECT_EQ(digits(5), (std::vector{1, 0, 1, 0}));
  // A value too large for the four digits comes out as all ones, not as its low bits.
  EXPECT_EQ(digits(16), (std::vector{1, 1, 1, 1}));
}

TEST(Distributions, DensitiesAddUpToTheirDistributionFunctions) {
  for (double x : {0.4, 2.0, 7.0}) {
    // -20 stands in for minus infinity, 10.5 deviations below the mean. The density takes a
    // variance of 4 and the distribution function a deviation of 2.
    EXPECT_NEAR(Integral(-20, x, [](double t) { return Dnorm_Moments(t, 1, 4); }),
                CDF_Normal(x, 1, 2), 1e-6);
    // Mean 6 and variance 12 correspond to shape 3 and scale 2, since 3 * 2 = 6 and 3 * 2^2 = 12.
    EXPECT_NEAR(Integral(0, x, [](double t) { return Dgamma_Moments(t, 6, 12); }),
                CDF_Gamma(x, 3, 2), 1e-6);
    EXPECT_NEAR(Integral(0, x, [](double t) { return Dexp(t, 2); }), CDF_Gamma(x, 1, 0.5), 1e-6);
    // Here x is the Poisson mean, and the result is the chance of a count of at least 3.
    EXPECT_NEAR(1 - Dpois(0, x) - Dpois(1, x) - Dpois(2, x), CDF_Pois(x, 3), 1e-7);
    // The density of the first variable, times that of the second given the first.
    EXPECT_NEAR(Bivariate_Normal_Density(x, 1, 2, -1, 2, 5, 0.6),
                Dnorm(x, 2, 2) * Dnorm(1, -1 + 1.5 * (x - 2), 4), 1e-9);
  }
}

TEST(Distributions, WarnOfOrRefuseArgumentsOutOfRange) {
  EXPECT_EQ(Dexp(-1, 2), 0);
  EXPECT_EQ(Dpois(0, 0), 1);
  EXPECT_EQ(Dpois(1, 0), 0);
  EXPECT_EQ(Console_Output([] { EXPECT_EQ(Dgamma(-1, 2, 1), 0); }), "");
  // Zero is replaced by 1e-10 after the warning; at that point the density x exp(-x) is about
  // 1e-10 as well.
  EXPECT_EQ(Console_Output([] { EXPECT_NEAR(Dgamma(0, 2, 1), 1e-10, 1e-18); }),
            "\n. WARNING: small value of x -> x = 0");
  EXPECT_EQ(Console_Output([] { EXPECT_EQ(Dgamma(INFINITY, 2, 1), 0); }),
            "\n. WARNING: huge value of x -> x = INF");
  EXPECT_TRUE(Console_Output([] { Dpois(1, -1); }).ends_with("nan x=1.000000 param=-1.000000"));
  EXPECT_FATAL(Dgamma(1, -2, 1), "scale=1.000000 shape=-2.000000");
  EXPECT_FATAL(Dgamma(1, 2, 0), "scale=0.000000\n. log.x. = 0 LnGamma");
  EXPECT_FATAL(Dgamma_Moments(1, 2, 0), "var=0.000000 mean=2.000000\n.*numeric at line 307");
  EXPECT_FATAL(Dgamma_Moments(1, 0, 2), "numeric at line 315");
  EXPECT_FATAL(Dpois(-1, 2), "x = -1.000000\n.*numeric at line 390");
  EXPECT_FATAL(CDF_Pois(1, 0), "param = 0 x=1\n.*numeric at line 464");
}
