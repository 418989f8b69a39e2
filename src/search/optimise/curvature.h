// How precisely the data fix the branch lengths. Both matrices go by edge number, row by row.
#pragma once

#include <span>
#include <vector>

#include "core/tree/tree.h"

// The inverse of the matrix of second derivatives of the log-likelihood, or nothing when that is
// singular. At the optimum it is minus the covariance of the lengths. Sets two_pass, and leaves all
// sides current.
//
// Its steps are a thousandth of each length. On an edge that is too short (commonly below 1e-4),
// or saturated, they are lost in rounding. Such an edge is kept out of the inversion, as if its
// length were known: its row and its column hold 0.
std::vector<double> Hessian(Tree* tree);

// For the edge between a and d and every edge beyond d, puts in lnL[edge number] the log-likelihood
// with that one edge longer (sign > 0) or shorter by the share `eps`. Needs the sides that lie away
// from the edge to be current, and refreshes the others as it goes.
void Recurr_Hessian(Node* a, Node* d, int sign, std::span<double> lnL, Tree* tree, double eps);

// The covariance of the lengths over a thousand refits to resampled sites; no variance is below
// that of one change in the alignment. Puts the weights back, but leaves the lengths and parameters
// of the last refit, and show_progress cleared.
std::vector<double> Covariance_Matrix(Tree* tree);
