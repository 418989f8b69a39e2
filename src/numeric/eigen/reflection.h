// Reflections of two or three neighbouring coordinates, the moves of the QR iteration.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/eigen/problem.h"

// Changes the basis, from coordinate `first` on, so that `direction` comes to lie along that
// coordinate. Needs a matrix that is Hessenberg but for a bulge within these rows and columns.
template <size_t SIZE>
void Reflect_Onto_Axis(const EigenProblem& problem, int first, std::array<double, SIZE> direction) {
  // Scaled first, so that the squares neither overflow nor vanish.
  double scale = 0.0, squares = 0.0;
  for (double entry : direction) scale += std::abs(entry);
  if (scale == 0) return;
  for (double& entry : direction) {
    entry /= scale;
    squares += entry * entry;
  }

  // Of the two mirrors that would do, this one's normal is found without cancellation.
  const double length = std::copysign(std::sqrt(squares), direction[0]);
  std::array<double, SIZE> normal = direction;
  normal[0] += length;
  const double weight = 1 / (length * normal[0]);
  const auto reflect = [&](double* entries, size_t stride) {
    double along = 0.0;
    for (size_t k = 0; k < SIZE; ++k) along += normal[k] * entries[k * stride];
    for (size_t k = 0; k < SIZE; ++k) entries[k * stride] -= along * weight * normal[k];
  };

  const int n = problem.n, last_row = std::min<int>(first + SIZE, n - 1);
  for (int j = std::max(first - 1, 0); j < n; ++j) reflect(&problem.a(first, j), n);
  for (int i = 0; i <= last_row; ++i) reflect(&problem.a(i, first), 1);
  for (int i = 0; i < problem.evec_re.n_rows; ++i) reflect(&problem.evec_re(i, first), 1);

  // What is left of the bulge in the column before is rounding error.
  for (int k = 1; k < int{SIZE} && first > 0; ++k) problem.a(first + k, first - 1) = 0.0;
}
