/*
 * Copies, multiplies and inverts complex matrices by handing views of row-ordered spans to shared
 * templates.
 */
#include "numeric/complex_matrices.h"

#include <algorithm>
#include <cmath>

#include "core/base/console.h"
#include "numeric/gauss_jordan.h"

constexpr double LEAST_PIVOT = 1e-20;

static double Sum_Of_Parts(Complex value) {
  // Adding the sizes of the parts ranks pivots without squares, which could overflow or vanish for
  // extreme entries.
  return std::abs(value.real()) + std::abs(value.imag());
}

void cxtoy(std::span<const Complex> x, std::span<Complex> y) { std::ranges::copy(x, y.begin()); }

int cmatby(std::span<const Complex> a, std::span<const Complex> b, std::span<Complex> c, int n,
           int m, int k) {
  Multiply_Matrices<Complex>({a, n, m}, {b, m, k}, {c, n, k});
  return 0;
}

bool cmatinv(std::span<Complex> x, int n, int m) {
  const auto singular =
      Invert_Or_Find_Singular_Column<Complex>({x, n, m}, LEAST_PIVOT, Sum_Of_Parts);
  // The column is counted from 0, so column 0 is reported as 1.
  if (singular) Tazro_Printf("\nDet goes to zero at %8d!\t\n", *singular + 1);
  return !singular;
}
