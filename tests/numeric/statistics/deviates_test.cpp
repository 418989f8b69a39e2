/*
 * Draws samples from each generator and compares their mean and variance with theory, then checks
 * that truncated draws respect their bounds, including bounds far out in a tail. The seed is reset
 * in each test, so the tolerances face the same sequence every time.
 */
#include "numeric/statistics/deviates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

#include "numeric/statistics/samples.h"

using Values = std::vector<double>;

TEST(Deviates, HaveTheMomentsOfTheirDistributions) {
  constexpr int DRAWS = 20000;
  const double half_normal_mean = std::sqrt(2 / std::numbers::pi);
  const Values centre = {1, -2}, cov = {4, 3, 3, 9}, far_above = {50, 50}, first_half = {1, -50};
  const auto sum = [](const Values& x) { return x[0] + x[1]; };
  const struct {
    std::function<double()> draw;
    double mean, var;
  } cases[] = {
      {[] { return Rnorm(3, 2); }, 3, 4},
      {[] { return Rexp(4); }, 0.25, 0.0625},
      {[] { return Rgamma(0.5, 2); }, 1, 2},
      {[] { return Rgamma(3, 2); }, 6, 12},
      {[] { return Rgamma(2.7, 1); }, 2.7, 2.7},
      {[] { return Rnorm_Trunc(1, 1, 1, 50); }, 1 + half_normal_mean, 1 - 2 / std::numbers::pi},
      {[&] { return sum(Rnorm_Multid(centre, cov, 2)); }, -1, 4 + 9 + 2 * 3},
      {[&] { return Rnorm_Multid_Trunc(centre, cov, far_above, first_half)[1]; },
       -2 + 1.5 * half_normal_mean, 9 - 1.5 * 1.5 * 2 / std::numbers::pi},
  };
  std::srand(1);
  for (const auto& [draw, mean, var] : cases) {
    Values sample(DRAWS);
    for (double& value : sample) value = draw();
    // Allows four standard errors of the mean.
    EXPECT_NEAR(Mean(sample), mean, 4 * std::sqrt(var / DRAWS));
    EXPECT_NEAR(Var(sample), var, var / 10);
  }
  EXPECT_NEAR(Rgamma(10000, 1), 10000, 400);
}

TEST(Deviates, TruncatedDrawsStayWithinTheirBounds) {
  std::srand(1);
  EXPECT_EQ(Rnorm_Trunc(0, 1, 2.5, 2.5), 2.5);
  // So far out, the draw is the bound nearest the mean, on either side.
  EXPECT_EQ(Rnorm_Trunc(0, 1, 12, 13), 12);
  EXPECT_EQ(Rnorm_Trunc(0, 1, -13, -12), -12);
  // The bounds want opposite signs from variables with correlation 0.99, a region that plain draws
  // would almost never hit.
  const Values centre = {0, 0}, cov = {1, 0.99, 0.99, 1}, upper = {2, -1}, lower = {1, -2};
  for (int draw = 0; draw < 100; ++draw) {
    const Values x = Rnorm_Multid_Trunc(centre, cov, upper, lower, 2);
    for (int i : {0, 1}) EXPECT_TRUE(x[i] >= lower[i] && x[i] <= upper[i]) << x[i];
  }
}
