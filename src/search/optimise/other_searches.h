// Alternatives to the searches that a run uses, for one length and for one parameter.
// Those on an edge need both its sides to be current.
#pragma once

#include "core/tree/tree.h"
#include "numeric/bracketing.h"
#include "search/optimise/one_parameter.h"

// Br_Len_Brent within a factor of ten of the present length.
double Br_Len_Brent_Default(Edge* edge, Tree* tree);

// The rest leave the length or the parameter at the last value that they tried.

// Encloses the best length, starting from the points a and b, and prints each round.
SampledBracket Br_Len_Brak(double a, double b, Edge* edge, Tree* tree);

// The best length within the bracket, and its log-likelihood.
Sample Br_Len_Golden(Edge* edge, Tree* tree, Bracket bracket, double tol);

// Encloses the best value of a parameter without leaving `range`.
SampledBracket Generic_Brak(double a, double b, double& param, Range range, Tree* tree);

// The best value within the bracket, and minus its log-likelihood.
Sample RRparam_GTR_Golden(double& param, Tree* tree, Bracket bracket, double tol, int n_max);
