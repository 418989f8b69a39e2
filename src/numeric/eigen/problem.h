// What the steps of the eigen solver hand to one another.
//
// Each step replaces the matrix by a similar one that is closer to triangular. The vectors gather
// these changes of basis, and in the end carry the eigenvectors of the triangle back.
#pragma once

#include <span>

#include "numeric/matrix_view.h"

// An entry counts as zero at this fraction of those around it.
constexpr double EIGEN_PRECISION = 0x1p-39;

// The rows and columns from low to hi. Empty when hi is below low.
struct DiagonalBlock {
  int low, hi;
};

struct EigenProblem {
  bool vectors_wanted;
  int n;
  RealMatrix a;
  std::span<double> eval_re, eval_im;
  RealMatrix evec_re, evec_im;  // without rows when no vectors are wanted
};

// The problem on an n x n array and its vectors, with no room for eigenvalues yet. Without
// `vectors_wanted` the vectors get no rows, and are not touched.
inline EigenProblem Eigen_Problem_Of(bool vectors_wanted, std::span<double> a, int n,
                                     std::span<double> evec_re, std::span<double> evec_im) {
  const int vector_rows = vectors_wanted ? n : 0;
  return {.vectors_wanted = vectors_wanted,
          .n = n,
          .a = {a.first(n * n), n, n},
          .eval_re = {},
          .eval_im = {},
          .evec_re = {evec_re.first(vector_rows * n), vector_rows, n},
          .evec_im = {evec_im.first(vector_rows * n), vector_rows, n}};
}
