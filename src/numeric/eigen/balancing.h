// Reordering and rescaling the basis so that rounding does the least harm. Both are exact.
#pragma once

#include <span>

#include "numeric/eigen/problem.h"

struct Balancing {
  DiagonalBlock block;  // the eigenvalues outside it stand on the diagonal already
  // For each row: within the block its scale, outside it the row that it changed places with.
  std::span<double> bal_record;
};

// Moves the rows and columns that give away an eigenvalue to the borders, and makes each of the
// other rows about as large as its column. `bal_record` has an entry for each row.
Balancing balance(RealMatrix a, std::span<double> bal_record);

// Turns vectors of the balanced matrix, one to a column, into those of the original.
void unbalance(RealMatrix vectors, const Balancing& balancing);

// The same two on arrays: an n x n matrix, the first and last row of the block written through low
// and hi, and both parts of the vectors.
inline void balance(std::span<double> a, int n, int* low, int* hi, std::span<double> bal_record) {
  const Balancing balancing = balance(Square_View(a.first(n * n), n), bal_record.first(n));
  *low = balancing.block.low;
  *hi = balancing.block.hi;
}

inline void unbalance(int n, std::span<double> evec_re, std::span<double> evec_im, int low, int hi,
                      std::span<double> bal_record) {
  const Balancing balancing = {{low, hi}, bal_record.first(n)};
  unbalance(Square_View(evec_re.first(n * n), n), balancing);
  unbalance(Square_View(evec_im.first(n * n), n), balancing);
}
