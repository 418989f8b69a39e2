// The eigenvalues of a Hessenberg matrix, by QR steps with two shifts at a time.
#pragma once

#include "numeric/eigen/problem.h"

// Takes the problem as elemhess leaves it, and finds the eigenvalues and the vectors, unsorted. Of
// a complex pair, the member with the positive imaginary part comes first.
// False when an eigenvalue has not come loose after 30 steps.
bool realeig(const EigenProblem& problem);

// The same on arrays: 0, or -1 when an eigenvalue has not come loose. It needs no block: outside
// the one that balancing leaves, the matrix is triangular already, and the iteration takes its
// eigenvalues off one at a time.
inline int realeig(bool vectors_wanted, std::span<double> a, int n, int /*low*/, int /*hi*/,
                   std::span<double> eval_re, std::span<double> eval_im, std::span<double> evec_re,
                   std::span<double> evec_im) {
  EigenProblem problem = Eigen_Problem_Of(vectors_wanted, a, n, evec_re, evec_im);
  problem.eval_re = eval_re.first(n);
  problem.eval_im = eval_im.first(n);
  return realeig(problem) ? 0 : -1;
}
