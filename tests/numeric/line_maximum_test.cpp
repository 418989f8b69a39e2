/*
 * Runs Brent's search, the golden section search and the bracketing on a function whose maximum is
 * known, checking both the answer and the cost.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/bracketing.h"
#include "numeric/brent.h"

// A Poisson log-likelihood: lopsided, with its maximum at `peak`.
static RealFunction Hill(double peak) {
  return [peak](double x) { return 50 * (peak * std::log(x) - x); };
}

TEST(Brent, FindsTheMaximumInFewerStepsThanGoldenSection) {
  for (double peak : {0.003, 0.4, 60.0}) {
    const BrentSearch search =
        Brent_Maximise({100, 1, 1e-10}, 1e-7, 1e-10, Hill(peak), Interval_Is_Small);
    EXPECT_NEAR(search.best.x, peak, 1e-5 * peak);
    EXPECT_LT(search.iteration, 35) << peak;
  }
}

// From 1 in the bracket 0 to 10, the longer side has length 9, so the first trial falls at 1 +
// 0.381966 * 9, about 4.44. A limit of 1 stops before it and leaves the start.
TEST(Brent, TakesItsFirstTrialIntoTheLongerSideAndHonoursTheLimit) {
  for (int it_max : {1, 2}) {
    const BrentSearch search = Brent_Maximise(
        {10, 1, 0}, 1e-4, 1e-10, Hill(5),
        [&](const BrentSearch& state) { return Value_Has_Settled(state, 1e-4, it_max); });
    EXPECT_DOUBLE_EQ(search.best.x, it_max == 1 ? 1 : 1 + 0.381966 * 9);
  }
}

TEST(Bracketing, EnclosesTheMaximumForTheGoldenSection) {
  for (double peak : {0.7, 3.0, 4000.0}) {
    const SampledBracket bracket = Bracket_Maximum(1, 1.1, Hill(peak));
    EXPECT_GE(bracket.b.value, std::max(bracket.a.value, bracket.c.value));
    EXPECT_NEAR(Golden_Maximise(bracket.Points(), 1e-7, Hill(peak)).x, peak, 1e-5 * peak);
  }
  // The peak lies beyond the upper limit, so the bracket must end at 50.
  EXPECT_EQ(Bracket_Maximum(1, 2, Hill(4000), {.upper = 50}).c.x, 50);
}
