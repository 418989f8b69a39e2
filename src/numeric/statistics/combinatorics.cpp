/*
 * Counts combinations by two routes: exactly in 64-bit integers, or in floating point from
 * logarithms of factorials. The second runs from Gammln through Factln, which keeps small results
 * for reuse, to the binomial coefficient and probability. The split into binary digits shares
 * nothing with either.
 */
#include "numeric/statistics/combinatorics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/base/fatal.h"

constexpr double SQRT_TWO_PI = 2.50662827465;
constexpr double SERIES_SHIFT = 4.5;
constexpr std::array SERIES_COEFFICIENTS = {76.18009173,  -86.50532033,  24.01409822,
                                            -1.231739516, 0.00120858003, -5.36382e-6};
constexpr int LAST_KEPT_FACTORIAL = 100;

int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  // By symmetry, 8 of 10 is worked out as 2 of 10, in the steps 9 and 45.
  k = std::min(k, n - k);
  int64_t ways = 1;
  for (int i = 1; i <= k; ++i) {
    // The ways times (n - k + i) / i are a whole number, so what they leave of i divides the rest.
    const int64_t shared = std::gcd(ways, i), factor = (n - k + i) / (i / shared);
    // Dividing the limit, instead of multiplying first, keeps the test itself from overflowing.
    if (ways / shared > INT64_MAX / factor) Warn_And_Exit("\n. Err: overflow in routine CHOOSE");
    ways = ways / shared * factor;
  }
  return ways;
}

double LnFact(int n) {
  double sum = 0.0;
  for (int i = 1; i < n; ++i) sum += std::log(i + 1);
  return sum;
}

double Gammln(double x) {
  double series = 1.0, divisor = x;
  for (double coefficient : SERIES_COEFFICIENTS) series += coefficient / divisor++;
  const double shifted = x + SERIES_SHIFT;
  return std::log(SQRT_TWO_PI * series) + (x - 0.5) * std::log(shifted) - shifted;
}

double Factln(int n) {
  if (n < 0) Warn_And_Exit("\n. Err: negative factorial in routine FACTLN");
  if (n < 2) return 0.0;
  if (n > LAST_KEPT_FACTORIAL) return Gammln(n + 1.0);
  static std::array<double, LAST_KEPT_FACTORIAL + 1> kept = {};
  // Zero can mark an empty slot, as ln n! is above 0 for every n that gets here.
  if (kept[n] == 0) kept[n] = Gammln(n + 1.0);
  return kept[n];
}

static double Ln_Ways(int n, int k) { return Factln(n) - Factln(k) - Factln(n - k); }

double Bico(int n, int k) { return std::round(std::exp(Ln_Ways(n, k))); }

double Pbinom(int n, int k, double p) {
  const double ways = Bico(n, k), each_way = std::pow(p, k) * std::pow(1 - p, n - k);
  // At p = 0 and k = 0 the product gives 1, where the logarithms would give 0 times minus
  // infinity.
  if (std::isfinite(ways) && std::isnormal(each_way)) return ways * each_way;
  // With many trials, either factor can be beyond a double although their product is not.
  return std::exp(Ln_Ways(n, k) + k * std::log(p) + (n - k) * std::log1p(-p));
}

void Binary_Decomposition(int value, std::span<int> bits) {
  double rest = value;
  for (int i = static_cast<int>(bits.size()) - 1; i >= 0; --i) {
    const double place = std::ldexp(1.0, i);
    // In three places, 5 takes 4, skips 2 and takes 1; 9 fills all three and so becomes 7.
    bits[i] = rest >= place;
    if (bits[i]) rest -= place;
  }
}
