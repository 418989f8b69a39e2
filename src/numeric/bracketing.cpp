/*
 * Encloses a maximum by walking uphill in growing strides, with parabolic guesses as shortcuts,
 * and narrows a bracket by golden section. Both searches evaluate the function at absolute values
 * while the points themselves may be negative, which is why Non_Negative exists. Points may run in
 * either direction along the axis, so the comparisons use products of differences or absolute
 * distances.
 */
#include "numeric/bracketing.h"

#include <algorithm>
#include <cmath>
#include <utility>

constexpr double GROWTH = 1.618034;     // of one stride over the one before
constexpr double LONGEST_LEAP = 100.0;  // of a parabolic guess, in strides
constexpr double LEAST_CURVATURE = 1e-20;
constexpr double GOLDEN_RATIO = 0.38196601;

static bool Lies_Between(double x, double one, double other) { return (one - x) * (x - other) > 0; }

// The top of the parabola through the three points.
static double Parabolic_Guess(const SampledBracket& bracket) {
  const auto& [a, b, c] = bracket;
  const double r = (b.x - a.x) * (c.value - b.value), q = (b.x - c.x) * (a.value - b.value);
  // Points on a straight line would give a zero divisor; the floor sends the guess far away
  // instead. For -(x - 3)^2 sampled at 0, 1 and 2, r is 3 and q is 5, and the guess is 1 + 8 / 4 =
  // 3.
  const double curvature = std::copysign(std::max(std::abs(q - r), LEAST_CURVATURE), q - r);
  return b.x - ((b.x - c.x) * q - (b.x - a.x) * r) / (2 * curvature);
}

SampledBracket SampledBracket::Non_Negative() const {
  return {{std::abs(a.x), a.value}, {std::abs(b.x), b.value}, {std::abs(c.x), c.value}};
}

SampledBracket Bracket_Maximum(double first, double second, const RealFunction& function,
                               const BracketingRules& rules) {
  const auto sample = [&](double x) {
    x = std::clamp(x, rules.lower, rules.upper);
    return Sample{x, function(std::abs(x))};
  };
  SampledBracket bracket = {sample(first), sample(second), {}};
  Sample &a = bracket.a, &b = bracket.b, &c = bracket.c;
  // From here on the walk leads from a through b uphill, even if that means towards smaller x.
  // Starting points 0 and 1 in that order put c at 2.618.
  if (b.value < a.value) std::swap(a, b);
  c = sample(b.x + GROWTH * (b.x - a.x));

  while (c.value > b.value + rules.least_gain) {
    if (rules.before_each_round) rules.before_each_round(bracket);
    const double guess = Parabolic_Guess(bracket), limit = b.x + LONGEST_LEAP * (c.x - b.x);
    bool leap = false;
    if (Lies_Between(guess, b.x, c.x)) {
      const Sample inside = sample(guess);
      if (inside.value > c.value) return {b, inside, c};
      if (inside.value < b.value) return {a, b, inside};
    } else if (Lies_Between(guess, c.x, limit)) {
      const Sample beyond = sample(guess);
      // The negated test also ends the walk when the new value is not a number.
      if (!(beyond.value > c.value)) return {b, c, beyond};
      b = std::exchange(c, beyond);
    } else {
      // A guess at or past the limit is cut back to the limit; one that lies behind b is dropped
      // for an ordinary stride.
      leap = (guess - limit) * (limit - c.x) >= 0;
    }
    bracket = {b, c, sample(leap ? limit : c.x + GROWTH * (c.x - b.x))};
  }
  return bracket;
}

GoldenSection Start_Golden_Section(double low, Sample start, double high, double ratio,
                                   const RealFunction& function) {
  const bool upward = std::abs(high - start.x) > std::abs(start.x - low);
  // With ends 0 and 3, a start at 1 and a ratio of 0.382, the upper side is longer and the new
  // point is 1 + 0.382 * 2 = 1.764.
  const double x = start.x + ratio * ((upward ? high : low) - start.x);
  const Sample inner = {x, function(x)};
  return {low, high, upward ? start : inner, upward ? inner : start, ratio};
}

Sample Shrink_Golden_Section(GoldenSection& section, const RealFunction& function) {
  const bool downward = section.upper.value < section.lower.value;
  Sample& better = downward ? section.lower : section.upper;
  Sample& worse = downward ? section.upper : section.lower;
  const double x = better.x + section.ratio * ((downward ? section.low : section.high) - better.x);
  (downward ? section.high : section.low) = worse.x;
  // The better point moves into the slot of the worse, whose x had to be saved as the new end
  // first. The point returned is the new one, which need not be the higher.
  worse = std::exchange(better, Sample{x, function(x)});
  return better;
}

Sample Golden_Maximise(Bracket bracket, double tol, const RealFunction& function, int it_max) {
  const RealFunction of_absolute = [&](double x) { return function(std::abs(x)); };
  GoldenSection section = Start_Golden_Section(bracket.ax, {bracket.bx, of_absolute(bracket.bx)},
                                               bracket.cx, GOLDEN_RATIO, of_absolute);
  for (int step = 0; step < it_max; ++step) {
    const double size = std::abs(section.lower.x) + std::abs(section.upper.x);
    if (std::abs(section.high - section.low) <= tol * size) break;
    Shrink_Golden_Section(section, of_absolute);
  }
  return section.Best();
}
