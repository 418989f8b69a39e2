/*
 * Reduces a search in two parameters to one: the line through two fitted points gives a pinv for
 * each alpha, and every trial shape refits the lengths. Enclose_Best_Shape finds a range around
 * the second point, and Narrow_Down shrinks it. Trials overwrite alpha, pinv, the lengths and
 * c_lnL in the tree itself. There is one set of saved lengths, so only the point recorded last can
 * be restored in full; the first serves for its numbers alone.
 */
#include "search/optimise/alpha_pinv.h"

#include <optional>

#include "core/base/fatal.h"
#include "core/tree/lengths.h"
#include "model/likelihood/total_lk.h"
#include "numeric/bracketing.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/one_parameter.h"

constexpr Range ALPHA_RANGE = {0.01, 100};
constexpr Range RIDGE_SLOPE_RANGE = {0.001, 1000};
constexpr Range PINV_OFF_THE_SCALE = {0.001, 0.9};  // stand in for values below 0 and above 1

// The walk along the ridge: where it jumps to first, and how its strides grow.
constexpr double HIGH_ALPHA = 2, UPWARD_FACTOR = 2;
constexpr double LOW_ALPHA = 0.1, FIRST_DOWNWARD_FACTOR = 2, DOWNWARD_FACTOR = 5;
constexpr int RIDGE_TRIALS = 13;

constexpr int GOLDEN_ITERATIONS = 100;
constexpr double GOLDEN_TOLERANCE = 0.01;

// Its lengths are the edges' saved ones.
struct RatePoint {
  double alpha, pinv, lnL;
};

static RatePoint Record_Point(Tree* tree) {
  Record_Br_Len(tree);
  return {tree->mod->alpha, tree->mod->pinv, tree->c_lnL};
}

static void Restore_Point(Tree* tree, const RatePoint& point) {
  tree->mod->alpha = point.alpha;
  tree->mod->pinv = point.pinv;
  Restore_Br_Len(tree);
  // Comes last, so that c_lnL is computed from the values just put back.
  Total_Lk(tree);
}

static RatePoint Fit_One_At_A_Time(Tree* tree) {
  Optimize_All_Lengths(tree);
  Optimize_Single_Param_Generic(tree, tree->mod->pinv, PINV_RANGE);
  Optimize_Single_Param_Generic(tree, tree->mod->alpha, ALPHA_RANGE);
  return Record_Point(tree);
}

// Walks on from `second`, away from `first`, to a shape that is no better than `second`. Returns
// the shapes between that one and `first`, or nothing when the trials run out.
static std::optional<Range> Enclose_Best_Shape(const RatePoint& first, const RatePoint& second,
                                               const RealFunction& lnL_at) {
  const bool rising = first.alpha <= second.alpha;
  // From 0.5 to 0.8 the walk goes on to 2, 4, 8 and so on; from 0.8 down to 0.5 it goes on to 0.1,
  // 0.02, 0.004. A second shape already past the first target, such as 3, is doubled to 6 instead.
  const double up = second.alpha < HIGH_ALPHA ? HIGH_ALPHA : second.alpha * UPWARD_FACTOR;
  const double down = second.alpha > LOW_ALPHA ? LOW_ALPHA : second.alpha / FIRST_DOWNWARD_FACTOR;
  double alpha = rising ? up : down;
  for (int trial = 1;; ++trial) {
    const bool improves = lnL_at(alpha) > second.lnL;
    // The last trial is scored before giving up, so the tree is left at that shape for
    // Follow_Ridge to keep or replace.
    if (trial == RIDGE_TRIALS) return std::nullopt;
    if (!improves) return rising ? Range{first.alpha, alpha} : Range{alpha, first.alpha};
    alpha = rising ? alpha * UPWARD_FACTOR : alpha / DOWNWARD_FACTOR;
  }
}

// Returns the latest point that beat `start`, whose lengths it leaves saved.
static RatePoint Narrow_Down(Tree* tree, Range shapes, const RatePoint& start,
                             const RealFunction& lnL_at) {
  // If no trial beats the start, its lengths are still the saved ones, and the caller can restore
  // it.
  RatePoint result = start;
  GoldenSection section =
      Start_Golden_Section(shapes.low, {start.alpha, start.lnL}, shapes.high, GOLDEN_STEP, lnL_at);
  for (int iteration = 0; iteration < GOLDEN_ITERATIONS; ++iteration) {
    // The point has to be recorded before the next shrink, whose trials overwrite the tree.
    if (Shrink_Golden_Section(section, lnL_at).value > start.lnL) result = Record_Point(tree);
    if (std::abs(section.lower.value - section.upper.value) < GOLDEN_TOLERANCE) break;
  }
  return result;
}

static bool Follow_Ridge(Tree* tree, const RatePoint& first, const RatePoint& second,
                         double slope) {
  const RealFunction lnL_at = [&](double alpha) {
    // With a slope of 0.2 from alpha 0.8 and pinv 0.3, alpha 2 gives 0.54, while alpha 8 gives
    // 1.74, which is replaced by 0.9.
    const double pinv = second.pinv + slope * (alpha - second.alpha);
    tree->mod->alpha = alpha;
    tree->mod->pinv = pinv >= 1  ? PINV_OFF_THE_SCALE.high
                      : pinv < 0 ? PINV_OFF_THE_SCALE.low
                                 : pinv;
    return Optimize_All_Lengths(tree);
  };
  const std::optional<Range> shapes = Enclose_Best_Shape(first, second, lnL_at);
  if (shapes) {
    // Trials made after the best one have moved the tree, so it is set back to the point that won.
    Restore_Point(tree, Narrow_Down(tree, *shapes, second, lnL_at));
  } else if (tree->c_lnL < second.lnL) {
    Restore_Point(tree, second);
  }
  return shapes.has_value();
}

bool Optimiz_Alpha_And_Pinv(Tree* tree) {
  const double tol = tree->mod->optim->min_diff_lk_local;
  const double start_lnL = Total_Lk(tree);
  const RatePoint first = Fit_One_At_A_Time(tree);
  const RatePoint second = Fit_One_At_A_Time(tree);
  if (second.lnL < start_lnL - tol) Internal_Error({"optimiz", 2403});
  if (second.lnL < start_lnL + tol) return true;

  const double slope = (second.pinv - first.pinv) / (second.alpha - first.alpha);
  // Equal shapes make the slope infinite or not a number. Both fail this test, so the division
  // needs no guard, and the second fit stands.
  const bool on_a_ridge = slope > RIDGE_SLOPE_RANGE.low && slope < RIDGE_SLOPE_RANGE.high;
  return !on_a_ridge || Follow_Ridge(tree, first, second, slope);
}
