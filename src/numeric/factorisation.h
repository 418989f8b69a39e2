// Triangular factors of an n x n matrix, and its determinant.
#pragma once

#include <span>
#include <vector>

// The lower triangular L with L L' = a, from the lower triangle of a. It never fails: the square of
// a diagonal entry is raised to 1e-10 where a is not positive definite.
std::vector<double> Cholesky_Decomp(std::span<const double> a, int n);

// Overwrite a matrix, given by its rows or as one array, with the factors L and U of its rows in
// some order; the ones on the diagonal of L are left out. Return the sign of that reordering.
// A pivot of 0 becomes 1e-20, but a row of zeros ends the run.
double ludcmp(std::span<double* const> rows);
double ludcmp_1D(std::span<double> a, int n);

// The determinant. Leave the matrix as ludcmp does.
double det(std::span<double* const> rows);
double det_1D(std::span<double> a, int n);

// The same four for the n rows of a matrix, with the sign, or the determinant, written through d.
// They return 0.
inline int ludcmp(std::span<double* const> rows, int n, double* d) {
  *d = ludcmp(rows.first(n));
  return 0;
}
inline int ludcmp_1D(std::span<double> a, int n, double* d) {
  *d = ludcmp_1D(a, n);
  return 0;
}
inline int det(std::span<double* const> rows, int n, double* d) {
  *d = det(rows.first(n));
  return 0;
}
inline int det_1D(std::span<double> a, int n, double* d) {
  *d = det_1D(a, n);
  return 0;
}
