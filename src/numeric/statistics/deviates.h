// Draws from the normal, exponential and gamma distributions, all made from those of Uni.
#pragma once

#include <span>
#include <vector>

// Infinite once in 2^31 times, when the first of its two uniform draws is 0.
double Rnorm(double mean, double sd);

// Never leaves [lower, upper]. An interval more than some eight standard deviations above the mean,
// or nine below it, is beyond its precision and gives the end nearer to the mean.
double Rnorm_Trunc(double mean, double sd, double lower, double upper);

// `cov` is the covariance matrix, row by row.
std::vector<double> Rnorm_Multid(std::span<const double> mean, std::span<const double> cov);

// The same in n dimensions.
inline std::vector<double> Rnorm_Multid(std::span<const double> mean, std::span<const double> cov,
                                        int n) {
  return Rnorm_Multid(mean.first(n), cov.first(static_cast<size_t>(n) * n));
}

// Draws each coordinate within its bounds, given those before it. The upper bounds come first.
std::vector<double> Rnorm_Multid_Trunc(std::span<const double> mean, std::span<const double> cov,
                                       std::span<const double> upper,
                                       std::span<const double> lower);

// The same in n dimensions.
inline std::vector<double> Rnorm_Multid_Trunc(std::span<const double> mean,
                                              std::span<const double> cov,
                                              std::span<const double> upper,
                                              std::span<const double> lower, int n) {
  return Rnorm_Multid_Trunc(mean.first(n), cov.first(static_cast<size_t>(n) * n), upper.first(n),
                            lower.first(n));
}

// For the rate lambda.
double Rexp(double lambda);

// For a shape below 1 and the scale 1. 0 when the shape is not above 0.
double Ahrensdietergamma(double shape);

// Takes one uniform draw for each whole unit of the shape, and a few more for the rest.
double Rgamma(double shape, double scale);
