// The eigenvalues of a Hessenberg matrix, by QR steps with two shifts at a time.
#pragma once

#include "numeric/eigen/problem.h"

// Takes the problem as elemhess leaves it, and finds the eigenvalues and the vectors, unsorted. Of
// a complex pair, the member with the positive imaginary part comes first.
// False when an eigenvalue has not come loose after 30 steps.
bool realeig(const EigenProblem& problem);
