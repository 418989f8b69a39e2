// The eigenvectors of a matrix that is triangular but for a 2 x 2 block for each complex pair.
#pragma once

#include "numeric/eigen/problem.h"

// Needs the eigenvalues in the order of the diagonal, and in evec_re the change of basis that led
// to this matrix, whose entries add up to about `norm` in size. Leaves the eigenvectors of the
// matrix before that change in evec_re and evec_im, and uses up the triangle.
void Find_Eigenvectors(const EigenProblem& problem, double norm);
