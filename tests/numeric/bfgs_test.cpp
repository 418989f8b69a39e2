/*
 * Checks the minimiser, the numerical derivatives and the polynomial interpolation against
 * functions whose answers are known in closed form. The objective takes no coordinates: it reads
 * the file-level `point`, and the same array is handed over as the parameters, so writing through
 * a span moves the objective. Each evaluation of the valley records its position, which lets the
 * tests compare the last place evaluated with the parameters left behind. Line searches and
 * gradients are passed in as arguments, so a test can stage a particular failure.
 */
#include "numeric/bfgs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "support/console.h"

using Point = std::array<double, 2>;
using Span = std::span<double>;

// The objectives read their parameters from here, as the real ones do from the model.
static Point point, last_evaluated;
// The step limit given to the latest Halving_Search.
static double longest_step;

// Both squares vanish at (3, 4.5), where the value is 1.
static double Curved_Valley(Tree*) {
  last_evaluated = point;
  const auto [x, y] = point;
  return 1 + std::pow(x - 3, 2) + 5 * std::pow(y - x * x / 2, 2);
}

// Tries the full step, then halves it until the value drops below `fold`, which takes at most 40
// trials. If none succeeds, `x` gets the start back and the result is `fold`, meaning no progress.
static double Halving_Search(Tree* tree, Span xold, double fold, std::span<const double>,
                             Span direction, Span x, double stpmax) {
  longest_step = stpmax;
  const Point start = point;
  for (double length = 1; length > 1e-12; length /= 2) {
    for (int i : {0, 1}) x[i] = xold[i] = start[i] + length * direction[i];
    if (Curved_Valley(tree) < fold) return Curved_Valley(tree);
  }
  std::ranges::copy(start, x.begin());
  return fold;
}

// Takes a short step the wrong way, and leaves it in the parameters.
static double Uphill_Search(Tree* tree, Span xold, double, std::span<const double>, Span direction,
                            Span x, double) {
  for (int i : {0, 1}) x[i] = xold[i] -= 1e-3 * direction[i];
  return Curved_Valley(tree);
}

static bool Minimise_From(Point start, LineSearch search,
                          Gradient gradient = Num_Derivative_Several_Param,
                          Objective objective = Curved_Valley) {
  point = start;
  return BFGS(nullptr, point, 1e-5, 1e-7, objective, gradient, search);
}

TEST(NumericGradient, IsAForwardDifferenceInTheParametersItIsGiven) {
  point = {1, 2};
  std::vector<double> g = {0, 7};
  // Only one parameter is asked for, so g[1] must keep its 7. The slope in x at (1, 2) is -4 - 15
  // = -19.
  Num_Derivative_Several_Param(nullptr, point, 1, 1e-7, Curved_Valley, g);
  EXPECT_NEAR(g[0], 2 * (1 - 3) - 5 * 2 * (2 - 0.5), 1e-4);
  EXPECT_EQ(g[1], 7);
  EXPECT_EQ(point, (Point{1, 2}));
}

TEST(BFGS, FollowsACurvedValleyToItsBottom) {
  // The way from the second start leads through negative curvature.
  for (Point start : {Point{0.5, 0.5}, {-3, 4}, {6, 8}}) {
    EXPECT_TRUE(Minimise_From(start, Halving_Search));
    EXPECT_THAT(point, testing::Pointwise(testing::DoubleNear(1e-4), {3.0, 4.5}));
    EXPECT_EQ(last_evaluated, point);
    // The limit is 100 times the larger of the dimension and the length of the start: 200, 500 and
    // 1000 for the three starts.
    EXPECT_DOUBLE_EQ(longest_step, 100 * std::max(2.0, std::hypot(start[0], start[1])));
  }
}

TEST(BFGS, FailsWhenItCannotStartOrFinish) {
  // Starting on the minimum itself returns false, because no step improves on it.
  EXPECT_FALSE(Minimise_From({3, 4.5}, Halving_Search));

  // Claims a gain of 1 per call while moving x by only 0.001, so the run never settles. It stops
  // after 200 iterations, at 19.8.
  const LineSearch creeping = [](Tree*, Span xold, double fold, std::span<const double>, Span,
                                 Span x, double) {
    x[0] = xold[0] - 0.001;
    x[1] = xold[1];
    return fold - 1;
  };
  EXPECT_FALSE(Minimise_From({20, 0}, creeping));
  EXPECT_NEAR(point[0], 20 - 200 * 0.001, 1e-9);
}

TEST(BFGS, StaysWhereItWasRatherThanGoUphillOrBeyondNumbers) {
  const Point start = {1, 2};
  const Gradient no_gradient = [](Tree*, Span, double, Objective, Span g) { g[0] = NAN; };
  const LineSearch astray = [](Tree* tree, Span xold, double, std::span<const double>, Span, Span x,
                               double) {
    x[0] = xold[0] = NAN;
    return Curved_Valley(tree);
  };
  const struct {
    LineSearch search;
    Gradient gradient;
  } cases[] = {{Uphill_Search, Num_Derivative_Several_Param},
               {astray, Num_Derivative_Several_Param},
               {Halving_Search, no_gradient}};
  for (const auto& [search, gradient] : cases) {
    EXPECT_FALSE(Minimise_From(start, search, gradient));
    EXPECT_EQ(point, start);
    EXPECT_EQ(last_evaluated, start);
  }
  // This objective doesn't record its position, so only `point` can be checked after it.
  const Objective infinite = [](Tree*) { return HUGE_VAL; };
  EXPECT_FALSE(Minimise_From(start, Halving_Search, Num_Derivative_Several_Param, infinite));
  EXPECT_EQ(point, start);
}

TEST(Derivatives, LookForwardAndPutTheParameterBack) {
  const Objective exponential = [](Tree*) { return std::exp(point[0]); };
  const double e = std::exp(1.0);
  const auto derivative = [&](double h, DerivativeMode mode) {
    point[0] = 1;
    const Approximation slope =
        Num_Derivatives_One_Param(exponential, nullptr, e, point[0], h, mode);
    EXPECT_EQ(point[0], 1);
    return slope;
  };
  // The plain forward difference with h = 0.5 is (exp(1.5) - e) / 0.5, about 3.53, far from the
  // true slope e. The extrapolated mode below must reach e even from h = 1.
  EXPECT_NEAR(derivative(0.5, DERIVATIVE_FORWARD).value, 2 * (std::exp(1.5) - e), 1e-12);
  for (double h : {1.0, 0.5, 0.1, 0.01, 0.001, -0.5}) {
    const Approximation slope = derivative(h, DERIVATIVE_EXTRAPOLATED);
    EXPECT_NEAR(slope.value, e, 1e-9) << h;
    EXPECT_LT(slope.error, 1e-8) << h;
  }
  EXPECT_FATAL(derivative(0, DERIVATIVE_FORWARD), "h must be nonzero in Dfridr");
}

TEST(Polint, RecoversAPolynomialAndReportsItsLastCorrection) {
  const std::vector<double> xa = {1, 2, 3, 4}, cubes = {1, 8, 27, 64}, repeated = {1, 2, 3, 1};
  // Four points fix a cubic exactly, whether x lies inside them or outside, as 0.5 does. The error
  // keeps its sign: at 0.5 it is -1.5 * -2.5 * -0.5 = -1.875.
  for (double x : {0.5, 2.25, 3.75}) {
    const Approximation answer = Polint(xa, cubes, x);
    EXPECT_NEAR(answer.value, x * x * x, 1e-12);
    // The parabola through three of the points misses a cubic by the product of the distances.
    EXPECT_NEAR(answer.error, (x - 2) * (x - 3) * (x < 3 ? x - 1 : x - 4), 1e-12) << x;
  }
  EXPECT_FATAL(Polint(repeated, cubes, 2.5), "Error in routine POLINT");
}
