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
