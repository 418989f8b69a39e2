// Complex matrices, which are stored row by row.
#pragma once

#include <span>

#include "numeric/complex.h"

// Copies x to the start of y.
void cxtoy(std::span<const Complex> x, std::span<Complex> y);

// The same for the first n entries of x. Answers 0, for callers that keep an answer.
inline int cxtoy(std::span<const Complex> x, std::span<Complex> y, int n) {
  cxtoy(x.first(n), y);
  return 0;
}

// Overwrites c with the product of a (n x m) and b (m x k). Answers 0, as cxtoy does.
int cmatby(std::span<const Complex> a, std::span<const Complex> b, std::span<Complex> c, int n,
           int m, int k);

// As Matinv, but it takes any pivot whose two parts add up to 1e-20 in size.
bool cmatinv(std::span<Complex> x, int n, int m);

// The same, for callers that also pass room for the pivot rows, which it does not need, and that
// take 0 for an inverse and -1 for a failure.
inline int cmatinv(std::span<Complex> x, int n, int m, const int*) {
  return cmatinv(x, n, m) ? 0 : -1;
}
