/*
 * Computes means, variances and kernel density estimates of samples. Both estimates derive their
 * width from the sample's own variance through Kernel_Width. Kernel leaves out the constant of the
 * normal density, which each estimate applies once at the end.
 */
#include "numeric/statistics/samples.h"

#include <cmath>
#include <numeric>

constexpr double TWO_PI = 6.283185;
constexpr double NORMAL_PEAK = 0.3989423241103187;
constexpr double UNIVARIATE_WIDENING = 1.06;

double Mean(std::span<const double> x) {
  return std::accumulate(x.begin(), x.end(), 0.0) / x.size();
}

double Var(std::span<const double> x) {
  const double mean = Mean(x);
  double squares = 0.0;
  for (double value : x) squares += (value - mean) * (value - mean);
  return squares / x.size();
}

// The width that suits a normal sample of this size and spread.
static double Kernel_Width(std::span<const double> x, double dimensions) {
  // For 32 points in one dimension the power is 32^(-1/5) = 0.5, half a standard deviation.
  return std::sqrt(Var(x)) * std::pow(x.size(), -1 / (dimensions + 4));
}

static double Kernel(double distance, double width) {
  return std::exp(-std::pow(distance / width, 2) / 2) / width;
}

double Univariate_Kernel_Density_Estimate(double where, std::span<const double> x) {
  const double width = UNIVARIATE_WIDENING * Kernel_Width(x, 1);
  double sum = 0.0;
  for (double value : x) sum += Kernel(value - where, width);
  return NORMAL_PEAK * sum / x.size();
}

double Multivariate_Kernel_Density_Estimate(std::span<const double> where,
                                            std::span<const std::vector<double>> x) {
  const double dimensions = x.size();
  // The first coordinate sets the number of points, so the others need at least as many.
  std::vector<double> kernels(x.front().size(), 1.0);
  for (size_t i = 0; i < x.size(); ++i) {
    const double width = Kernel_Width(x[i], dimensions);
    // Multiplies across coordinates within each point before averaging, so the estimate keeps how
    // they vary together.
    for (size_t k = 0; k < kernels.size(); ++k) kernels[k] *= Kernel(x[i][k] - where[i], width);
  }
  return Mean(kernels) / std::pow(TWO_PI, dimensions / 2);
}
