// The inverse of a real matrix.
#pragma once

#include <span>

// Inverts in place the n x n matrix whose rows lie m >= n entries apart in x; the further entries
// of the rows are multiplied by the inverse. On meeting a pivot below 1e-10, whatever the scale of
// the matrix, it says so and returns false, and x is of no more use.
bool Matinv(std::span<double> x, int n, int m);

// The same, for callers that also pass a workspace, which it does not need.
inline bool Matinv(std::span<double> x, int n, int m, const void*) { return Matinv(x, n, m); }
