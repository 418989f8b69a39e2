// What a sample says about its distribution. None of these is a number for an empty sample.
#pragma once

#include <span>
#include <vector>

double Mean(std::span<const double> x);

// The same for the first n values.
inline double Mean(std::span<const double> x, int n) { return Mean(x.first(n)); }

// The mean squared distance from the mean: divided by n, not by n - 1.
double Var(std::span<const double> x);

// The same for the first n values.
inline double Var(std::span<const double> x, int n) { return Var(x.first(n)); }

// The density at `where`, from a normal kernel on each point. Its width follows the spread of the
// sample, which must not be 0.
double Univariate_Kernel_Density_Estimate(double where, std::span<const double> x);

// The same for the first n points.
inline double Univariate_Kernel_Density_Estimate(double where, std::span<const double> x, int n) {
  return Univariate_Kernel_Density_Estimate(where, x.first(n));
}

// The same in several dimensions: x[i][k] is coordinate i of point k.
double Multivariate_Kernel_Density_Estimate(std::span<const double> where,
                                            std::span<const std::vector<double>> x);

// The same for n points in d dimensions, x[i] pointing to coordinate i of each point in turn.
inline double Multivariate_Kernel_Density_Estimate(std::span<const double> where,
                                                   std::span<double* const> x, int n, int d) {
  std::vector<std::vector<double>> coordinates;
  coordinates.reserve(d);
  for (const double* coordinate : x.first(d)) coordinates.emplace_back(coordinate, coordinate + n);
  return Multivariate_Kernel_Density_Estimate(where.first(d), coordinates);
}
