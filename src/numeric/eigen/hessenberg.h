// Reduction to Hessenberg form: nothing below the subdiagonal.
#pragma once

#include "numeric/eigen/problem.h"

// Reduces a matrix that is triangular outside `block`, by elimination with row exchanges.
// Leaves the change of basis in evec_re, and zeros in evec_im.
void elemhess(const EigenProblem& problem, DiagonalBlock block);

// The same on arrays, with the block from row low to row hi. The row exchanges go straight into
// the vectors, so it needs no room for the pivot rows and writes nothing there: a caller that
// wants the change of basis asks for the vectors.
inline void elemhess(bool vectors_wanted, std::span<double> a, int n, int low, int hi,
                     std::span<double> evec_re, std::span<double> evec_im,
                     const int* /*pivot_rows*/) {
  elemhess(Eigen_Problem_Of(vectors_wanted, a, n, evec_re, evec_im), {low, hi});
}
