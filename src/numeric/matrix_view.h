// Row and column access to an array that holds a matrix row by row.
#pragma once

#include <cmath>
#include <span>
#include <utility>

template <typename Cell>
struct MatrixView {
  std::span<Cell> cells;  // not owned
  int n_rows, n_columns;

  Cell& operator()(int row, int column) const { return cells[row * n_columns + column]; }

  void Swap_Rows(int one, int other) const {
    for (int j = 0; j < n_columns; ++j) std::swap((*this)(one, j), (*this)(other, j));
  }
  void Swap_Columns(int one, int other) const {
    for (int i = 0; i < n_rows; ++i) std::swap((*this)(i, one), (*this)(i, other));
  }

  void Scale_Row(int row, Cell factor) const {
    for (int j = 0; j < n_columns; ++j) (*this)(row, j) *= factor;
  }
  void Scale_Column(int column, Cell factor) const {
    for (int i = 0; i < n_rows; ++i) (*this)(i, column) *= factor;
  }

  // Add `factor` times the source to the target.
  void Add_To_Row(int target, Cell factor, int source) const {
    for (int j = 0; j < n_columns; ++j) (*this)(target, j) += factor * (*this)(source, j);
  }
  void Add_To_Column(int target, Cell factor, int source) const {
    for (int i = 0; i < n_rows; ++i) (*this)(i, target) += factor * (*this)(i, source);
  }
};

using RealMatrix = MatrixView<double>;

template <typename Cell>
MatrixView<Cell> Square_View(std::span<Cell> cells, int n) {
  return {cells, n, n};
}

// Overwrites `product`, which shares no cells with the factors.
template <typename Cell>
void Multiply_Matrices(MatrixView<const Cell> a, MatrixView<const Cell> b,
                       MatrixView<Cell> product) {
  for (int i = 0; i < a.n_rows; ++i) {
    for (int j = 0; j < b.n_columns; ++j) {
      product(i, j) = 0.0;
      for (int k = 0; k < a.n_columns; ++k) product(i, j) += a(i, k) * b(k, j);
    }
  }
}

inline double Real_Magnitude(double value) { return std::abs(value); }

// The first of the rows from `first_row` on that hold the largest entry of `column`.
template <typename Cell, typename Magnitude>
int Pivot_Row(MatrixView<Cell> matrix, int first_row, int column, const Magnitude& magnitude) {
  int best = first_row;
  for (int row = first_row + 1; row < matrix.n_rows; ++row) {
    if (magnitude(matrix(row, column)) > magnitude(matrix(best, column))) best = row;
  }
  return best;
}
