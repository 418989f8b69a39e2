// Inversion in place by Gauss-Jordan elimination, for real and complex matrices alike.
#pragma once

#include <optional>
#include <vector>

#include "numeric/matrix_view.h"

// Clears column k around its pivot. The cleared column is known, so its room goes to the column of
// the unit matrix that undergoes the same row operations and ends as a column of the inverse.
template <typename Cell>
void Sweep_Column(MatrixView<Cell> matrix, int k) {
  const Cell reciprocal = 1.0 / std::exchange(matrix(k, k), Cell(1));
  for (int row = 0; row < matrix.n_rows; ++row) {
    if (row != k) matrix.Add_To_Row(row, -reciprocal * std::exchange(matrix(row, k), Cell(0)), k);
  }
  matrix.Scale_Row(k, reciprocal);
}

// Inverts the leading square of `matrix`; any further columns are multiplied by that inverse.
// Returns the column that had no pivot of at least `least_pivot`, if there was one.
template <typename Cell, typename Magnitude>
std::optional<int> Invert_Or_Find_Singular_Column(MatrixView<Cell> matrix, double least_pivot,
                                                  const Magnitude& magnitude) {
  std::vector<int> pivot_rows(matrix.n_rows);
  for (int k = 0; k < matrix.n_rows; ++k) {
    pivot_rows[k] = Pivot_Row(matrix, k, k, magnitude);
    if (!(magnitude(matrix(pivot_rows[k], k)) >= least_pivot)) return k;
    matrix.Swap_Rows(k, pivot_rows[k]);
    Sweep_Column(matrix, k);
  }
  // Exchanging rows of a matrix exchanges the columns of its inverse.
  for (int k = matrix.n_rows - 1; k >= 0; --k) matrix.Swap_Columns(k, pivot_rows[k]);
  return std::nullopt;
}
