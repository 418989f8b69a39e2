/*
 * Does elementwise and whole-matrix arithmetic on arrays stored row by row, mostly through views
 * that own nothing. The scaling, averaging and rounding work in place, while the transpose and the
 * product return new arrays.
 */
#include "numeric/matrices.h"

#include <cmath>
#include <numeric>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "numeric/matrix_view.h"

constexpr ErrorCode SIZES_DO_NOT_MATCH = {"utilities", 9343};

void Make_Symmetric(std::span<double> a, int n) {
  const RealMatrix matrix = Square_View(a, n);
  for (int i = 0; i < n; ++i) {
    // The mean is taken before either cell is written, so a pair 2 and 4 becomes 3 and 3.
    for (int j = 0; j < i; ++j) matrix(i, j) = matrix(j, i) = (matrix(i, j) + matrix(j, i)) / 2;
  }
}

void Divide_Mat_By_Vect(std::span<double> a, std::span<const double> v) {
  // The length of v sets the size of the matrix, and the remainder is the column: with three
  // entries, cell 5 is in column 2.
  for (size_t cell = 0; cell < v.size() * v.size(); ++cell) a[cell] /= v[cell % v.size()];
}

void Multiply_Mat_By_Vect(std::span<double> a, std::span<const double> v) {
  const int n = v.size();
  for (int j = 0; j < n; ++j) Square_View(a, n).Scale_Column(j, v[j]);
}

double Get_Sum_Of_Cells(std::span<const double> table) {
  // The start must be 0.0, since accumulate adds in the type of its start and an int would drop
  // fractions.
  return std::accumulate(table.begin(), table.end(), 0.0);
}

void Divide_Cells(std::span<double> table, double divisor) {
  for (double& cell : table) cell /= divisor;
}

void Round_Down_Freq_Patt(std::span<double> table) {
  // Despite the name, 2.7 becomes 3.
  for (double& cell : table) cell = std::rint(cell);
}

std::vector<double> Matrix_Transpose(std::span<const double> a, int n) {
  std::vector<double> transpose;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) transpose.push_back(Square_View(a, n)(i, j));
  }
  return transpose;
}

std::vector<double> Matrix_Mult(std::span<const double> a, std::span<const double> b, int a_rows,
                                int a_columns, int b_rows, int b_columns) {
  if (a_columns != b_rows) {
    Tazro_Printf("\n. Matrices dimensions don't match.");
    Internal_Exit(SIZES_DO_NOT_MATCH, "\n");
  }
  std::vector<double> product(static_cast<size_t>(a_rows) * b_columns);
  Multiply_Matrices<double>({a, a_rows, a_columns}, {b, b_rows, b_columns},
                            {product, a_rows, b_columns});
  return product;
}
