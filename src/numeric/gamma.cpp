#include "numeric/gamma.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "numeric/quantiles.h"

// Beyond this shape a rate of mean 1 is taken to be 1 + z / sqrt(alpha) + (z^2 - 1) / (3 alpha) for
// a standard normal z. The terms left out are smaller than the error of the exact formulas.
constexpr double LARGE_SHAPE = 1e5;

// Below this the distribution function is the power x^alpha, up to a factor.
constexpr double VANISHING_QUANTILE = 1e-30;

// The p-quantile for rate 1, which has mean alpha.
static double Gamma_Quantile(double p, double alpha) { return PointChi2(p, 2 * alpha) / 2; }

static double Large_Shape_Quantile(double p, double alpha) {
  const double z = PointNormal(p);
  return 1 + z / std::sqrt(alpha) + (z * z - 1) / 3 / alpha;
}

// The share of the mean that comes from the rates below the p-quantile.
static double Share_Of_Mean(double p, double alpha) {
  if (alpha <= LARGE_SHAPE) {
    return IncompleteGamma(Gamma_Quantile(p, alpha), alpha + 1, LnGamma(alpha + 1));
  }
  const double z = PointNormal(p);
  const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
  return p - density * (1 / std::sqrt(alpha) + z / 3 / alpha);
}

// This and the next fill in the rates up to a common factor.
static void Fill_Class_Means(std::span<double> rates, double alpha) {
  const double n_classes = rates.size();
  double below = 0.0;
  for (size_t i = 0; i + 1 < rates.size(); ++i) {
    const double share = Share_Of_Mean((i + 1.0) / n_classes, alpha);
    rates[i] = share - below;
    below = share;
  }
  rates.back() = 1 - below;
}

static void Fill_Class_Medians(std::span<double> rates, double alpha) {
  const auto middle_of = [&](size_t i) { return (i + 0.5) / rates.size(); };
  const auto quantile = alpha > LARGE_SHAPE ? Large_Shape_Quantile : Gamma_Quantile;
  for (size_t i = 0; i < rates.size(); ++i) rates[i] = quantile(middle_of(i), alpha);
  if (rates.back() >= VANISHING_QUANTILE) return;

  // The medians of a tiny shape underflow, but their ratios are known.
  const double top = middle_of(rates.size() - 1);
  for (size_t i = 0; i < rates.size(); ++i) rates[i] = std::pow(middle_of(i) / top, 1 / alpha);
}

void DiscreteGamma(std::span<double> probs, std::span<double> rates, double alpha, double beta,
                   bool median) {
  std::ranges::fill(probs, 1.0 / probs.size());
  if (rates.size() == 1) {
    rates[0] = 1.0;
    return;
  }
  (median ? Fill_Class_Medians : Fill_Class_Means)(rates, alpha);

  // Neighbouring classes can lie closer together than the error of their formulas.
  std::ranges::sort(rates);
  const double factor = rates.size() / std::accumulate(rates.begin(), rates.end(), 0.0);
  for (double& rate : rates) rate = rate * factor * (alpha / beta);
}
