/*
 * Runs the shared Gauss-Jordan inversion on a real matrix and turns a column without a pivot into
 * messages and false.
 */
#include "numeric/inverse.h"

#include "core/base/console.h"
#include "numeric/gauss_jordan.h"

constexpr double LEAST_PIVOT = 1e-10;

bool Matinv(std::span<double> x, int n, int m) {
  const auto singular =
      Invert_Or_Find_Singular_Column(RealMatrix{x, n, m}, LEAST_PIVOT, Real_Magnitude);
  if (!singular) return true;
  // Columns count from 0, the message from 1.
  Tazro_Printf("\n. Determinant becomes zero at %3d!\t\n", *singular + 1);
  Tazro_Printf("\n. Cannot invert the matrix of eigen vectors.\n");
  return false;
}
