// Reduction to Hessenberg form: nothing below the subdiagonal.
#pragma once

#include "numeric/eigen/problem.h"

// Reduces a matrix that is triangular outside `block`, by elimination with row exchanges.
// Leaves the change of basis in evec_re, and zeros in evec_im.
void elemhess(const EigenProblem& problem, DiagonalBlock block);
