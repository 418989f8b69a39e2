/*
 * Factors square matrices in two ways: Cholesky into a fresh array, and LU in place with scaled
 * partial pivoting. The LU route measures the rows once, then for each column picks a pivot row,
 * moves it up and eliminates below it. The determinant comes from the diagonal this leaves, and
 * the one-array forms run the same code through pointers into the array.
 */
#include "numeric/factorisation.h"

#include <algorithm>
#include <cmath>

#include "core/base/fatal.h"
#include "numeric/matrix_view.h"

constexpr double LEAST_SQUARED_DIAGONAL = 1e-10;
constexpr double STAND_IN_PIVOT = 1e-20;

std::vector<double> Cholesky_Decomp(std::span<const double> a, int n) {
  std::vector<double> cells(static_cast<size_t>(n) * n);
  const RealMatrix lower = {cells, n, n};
  // Going row by row has the entries left of column j ready in both rows. Rows (4, 2) and (2, 5)
  // give 2, then 2 / 2 = 1 and sqrt(5 - 1) = 2.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j <= i; ++j) {
      double rest = Square_View(a, n)(i, j);
      for (int k = 0; k < j; ++k) rest -= lower(i, k) * lower(j, k);
      lower(i, j) = j < i ? rest / lower(j, j) : std::sqrt(std::max(rest, LEAST_SQUARED_DIAGONAL));
    }
  }
  return cells;
}

// What would make the largest entry of each row 1.
static std::vector<double> Row_Scales(std::span<double* const> rows) {
  std::vector<double> scales;
  for (const double* row : rows) {
    const double largest =
        std::abs(std::ranges::max(std::span(row, rows.size()), {}, Real_Magnitude));
    if (largest == 0) Exit("\n. Singular matrix in routine LUDCMP");
    scales.push_back(1 / largest);
  }
  return scales;
}

// The last of the rows from k on whose entry in column k is the largest for the size of the row.
static size_t Scaled_Pivot_Row(std::span<double* const> rows, std::span<const double> scales,
                               size_t k) {
  // Rows (1, 1000) and (1, 1) have merits 0.001 and 1 in column 0, so the second becomes the
  // pivot.
  const auto merit = [&](size_t i) { return scales[i] * std::abs(rows[i][k]); };
  size_t best = k;
  for (size_t i = k + 1; i < rows.size(); ++i) {
    if (merit(i) >= merit(best)) best = i;
  }
  return best;
}

// Keeps the multiple of row k that was taken from each row in the entry that this has cleared.
static void Eliminate_Below(std::span<double* const> rows, size_t k) {
  if (rows[k][k] == 0) rows[k][k] = STAND_IN_PIVOT;
  for (double* row : rows.subspan(k + 1)) {
    row[k] /= rows[k][k];
    for (size_t j = k + 1; j < rows.size(); ++j) row[j] -= row[k] * rows[k][j];
  }
}

double ludcmp(std::span<double* const> rows) {
  std::vector<double> scales = Row_Scales(rows);
  double sign = 1.0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const size_t pivot = Scaled_Pivot_Row(rows, scales, k);
    if (pivot != k) {
      // Contents move, not pointers, and whole rows at that: the multipliers left of column k must
      // stay with their row, as must its scale.
      std::swap_ranges(rows[k], rows[k] + rows.size(), rows[pivot]);
      std::swap(scales[k], scales[pivot]);
      sign = -sign;
    }
    Eliminate_Below(rows, k);
  }
  return sign;
}

double det(std::span<double* const> rows) {
  double determinant = ludcmp(rows);
  for (size_t k = 0; k < rows.size(); ++k) determinant *= rows[k][k];
  return determinant;
}

static std::vector<double*> Rows_Of(std::span<double> a, int n) {
  std::vector<double*> rows(n);
  for (int i = 0; i < n; ++i) rows[i] = &Square_View(a, n)(i, 0);
  return rows;
}

double ludcmp_1D(std::span<double> a, int n) { return ludcmp(Rows_Of(a, n)); }
double det_1D(std::span<double> a, int n) { return det(Rows_Of(a, n)); }
