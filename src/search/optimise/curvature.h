// How precisely the data fix the branch lengths. Both matrices go by edge number, row by row.
#pragma once

#include <span>
#include <vector>

#include "core/tree/tree.h"

// The inverse of the matrix of second derivatives of the log-likelihood, or nothing when that is
// singular. At the optimum it is minus the covariance of the lengths. Sets two_pass, and leaves all
// sides current. Its steps are a thousandth of each length: below a length of some 1e-5 they are
// lost in rounding, and the row and column of that edge are of no use.
std::vector<double> Hessian(Tree* tree);

// For the edge between a and d and every edge beyond d, puts in lnL[edge number] the log-likelihood
// with that one edge longer (sign > 0) or shorter by the share `eps`. Needs the sides that lie away
// from the edge to be current, and refreshes the others as it goes.
void Recurr_Hessian(Node* a, Node* d, int sign, std::span<double> lnL, Tree* tree, double eps);

// The covariance of the lengths over a thousand refits to resampled sites; no variance is below
// that of one change in the alignment. Puts the weights back, but leaves the lengths and parameters
// of the last refit, and show_progress cleared.
std::vector<double> Covariance_Matrix(Tree* tree);
