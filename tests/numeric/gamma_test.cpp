/*
 * Compares the gamma functions, the normal and chi-squared quantiles and the discretised gamma
 * rates with closed forms and with one another. Quantiles are fed back through the distribution
 * function and must return the probability they came from. Class rates are judged by their order,
 * their mean and their continuity where the shape changes.
 */
#include "numeric/gamma.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "numeric/quantiles.h"

using testing::DoubleNear;
using testing::Pointwise;
using Values = std::vector<double>;

// Every call also asserts that the classes are equally probable, so tests using only the rates
// still cover that.
static Values Class_Rates(int n_classes, double alpha, double beta, bool median) {
  Values probs(n_classes), rates(n_classes);
  DiscreteGamma(probs, rates, alpha, beta, n_classes, median);
  EXPECT_EQ(probs, Values(n_classes, 1.0 / n_classes));
  return rates;
}

static double Lower_Tail(double x, double alpha) {
  return IncompleteGamma(x, alpha, LnGamma(alpha));
}

TEST(GammaFunctions, AgreeWithClosedForms) {
  for (double x : {1e-300, 1e-10, 0.5, 1.0, 6.99, 10.0, 5000.0}) {
    EXPECT_NEAR(LnGamma(x), std::lgamma(x), 1e-10) << x;
  }
  for (double x : {0.0, 0.01, 1.0, 1.5, 5.0, 40.0}) {
    EXPECT_NEAR(Lower_Tail(x, 0.5), std::erf(std::sqrt(x)), 2e-8) << x;
    EXPECT_NEAR(Lower_Tail(x, 3), 1 - std::exp(-x) * (1 + x + x * x / 2), 2e-8) << x;
  }
  for (double x : {0.998e6, 1e6, 1.001e6}) {
    // Compares the shape at the limit with one just above it, near the mean, so a jump between
    // them would show.
    EXPECT_NEAR(Lower_Tail(x, NORMAL_ROOT_SHAPE), Lower_Tail(x, NORMAL_ROOT_SHAPE + 1e-6), 1e-7);
  }
}

TEST(GammaFunctions, AnswerExtremeAndSenselessArguments) {
  EXPECT_EQ(Lower_Tail(INFINITY, 2), 1);
  EXPECT_EQ(Lower_Tail(1e300, 2), 1);
  // At its mean a distribution of huge shape is practically symmetric, so half lies below.
  EXPECT_NEAR(Lower_Tail(1e300, 1e300), 0.5, 1e-9);
  EXPECT_NEAR(PointChi2(0.9, 1e300) / 1e300, 1, 1e-9);
  for (double result :
       {Lower_Tail(-1, 2), Lower_Tail(1, 0), Lower_Tail(NAN, 2), Lower_Tail(1, -INFINITY),
        PointChi2(1e-6, 1), PointChi2(0.9999985, 1), PointChi2(0.5, 0), PointChi2(0.5, NAN)}) {
    EXPECT_EQ(result, OUT_OF_DOMAIN);
  }
  EXPECT_EQ(PointNormal(1e-25), -INFINITY);
  // Both ends give -INFINITY, even p = 1, so the sign doesn't tell which end was passed.
  EXPECT_EQ(PointNormal(1), -INFINITY);
}

TEST(Quantiles, InvertTheirDistributionFunctions) {
  for (double p : {2e-6, 0.01, 0.3, 0.5, 0.95, 0.999998}) {
    EXPECT_NEAR(std::erfc(-PointNormal(p) / std::sqrt(2)) / 2, p, 1e-8);
    for (double v : {0.1, 0.3, 1.0, 2.0, 30.0, 1e4, 1e8}) {
      // Half of a chi-squared variable with v degrees of freedom is a gamma variable of shape v /
      // 2.
      EXPECT_NEAR(Lower_Tail(PointChi2(p, v) / 2, v / 2), p, 1e-7) << v;
    }
  }
  EXPECT_NEAR(PointChi2(0.95, 1), 3.841459, 1e-6);
  EXPECT_NEAR(PointChi2(0.01, 0.1), 1.17e-40, 1e-42);
}

TEST(DiscreteGamma, GivesTheKnownRates) {
  const auto near = [](const Values& rates) { return Pointwise(DoubleNear(1e-4), rates); };
  EXPECT_THAT(Class_Rates(4, 0.5, 0.5, false), near({0.0334, 0.2519, 0.8203, 2.8944}));
  EXPECT_THAT(Class_Rates(4, 0.5, 0.5, true), near({0.0291, 0.2807, 0.9248, 2.7654}));
  // An exponential with mean 2 splits at its median 2 log 2. The upper half averages 2 more than
  // that, 2 + log 4, and the lower half must balance it.
  EXPECT_THAT(Class_Rates(2, 1, 0.5, false), near({2 - std::log(4), 2 + std::log(4)}));
  // Nearly all the mass sits at zero, so the top class alone carries the mean: 4 / 4 = 1.
  EXPECT_THAT(Class_Rates(4, 1e-10, 1e-10, true), near({0, 0, 0, 4}));
  EXPECT_EQ(Class_Rates(1, 3, 7, false), Values{1});
}

TEST(DiscreteGamma, HoldsItsMeanForEveryShape) {
  const auto check = [](int n_classes, double alpha, bool median) {
    // The mean is alpha / beta, so beta = alpha / 2 makes it 2 for any shape.
    const Values rates = Class_Rates(n_classes, alpha, alpha / 2, median);
    EXPECT_TRUE(rates.front() >= 0 && std::ranges::is_sorted(rates)) << alpha;
    EXPECT_NEAR(std::accumulate(rates.begin(), rates.end(), 0.0) / n_classes, 2, 1e-9) << alpha;
  };
  for (bool median : {false, true}) {
    for (double alpha : {1e-300, 1e-10, 1e-4, 1e-3, 0.01, 0.2, 30.0, 1e5, 1e6, 1e33, 1.7e308}) {
      for (int n_classes : {2, 4, 200}) check(n_classes, alpha, median);
    }
    check(MAX_GAMMA_CLASSES, 1.0, median);
  }
}

TEST(DiscreteGamma, HasNoJumpWhereItChangesMethod) {
  for (bool median : {false, true}) {
    EXPECT_THAT(Class_Rates(6, 1e5 + 0.01, 1e5 + 0.01, median),
                Pointwise(DoubleNear(1e-7), Class_Rates(6, 1e5, 1e5, median)));
  }
  // So small a shape makes each median a power of its probability, whether it underflows or not.
  for (double alpha : {0.001, 0.0018, 0.002, 0.005}) {
    const Values rates = Class_Rates(4, alpha, alpha, true);
    // For tiny x the distribution function is proportional to x^alpha. The last two of four
    // medians lie at probabilities 5/8 and 7/8, so their ratio is (5/7)^(1/alpha).
    EXPECT_NEAR(alpha * std::log(rates[2] / rates[3]), std::log(5.0 / 7), 1e-9);
  }
}
