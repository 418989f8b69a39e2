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
