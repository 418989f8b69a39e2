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

// The same from *a and *b, leaving the bracket in *a, *b and *c, and minus the log-likelihoods
// there in *fa, *fb and *fc.
inline void Br_Len_Brak(double* a, double* b, double* c, double* fa, double* fb, double* fc,
                        Edge* edge, Tree* tree) {
  Br_Len_Brak(*a, *b, edge, tree).Leave_In(a, b, c, fa, fb, fc);
}

// The best length within the bracket, and its log-likelihood.
Sample Br_Len_Golden(Edge* edge, Tree* tree, Bracket bracket, double tol);

// The same with the bracket as numbers, leaving the length in *out.
inline double Br_Len_Golden(double* out, Edge* edge, Tree* tree, double ax, double bx, double cx,
                            double tol) {
  const Sample best = Br_Len_Golden(edge, tree, {ax, bx, cx}, tol);
  *out = best.x;
  return best.value;
}

// Encloses the best value of a parameter without leaving `range`.
SampledBracket Generic_Brak(double a, double b, double& param, Range range, Tree* tree);

// The same on *param from *a and *b, leaving the bracket in *a, *b and *c, and minus the
// log-likelihoods there in *fa, *fb and *fc.
inline void Generic_Brak(double* a, double* b, double* c, double* fa, double* fb, double* fc,
                         double* param, double lower, double upper, Tree* tree) {
  Generic_Brak(*a, *b, *param, {lower, upper}, tree).Leave_In(a, b, c, fa, fb, fc);
}

// The best value within the bracket, and minus its log-likelihood.
Sample RRparam_GTR_Golden(double& param, Tree* tree, Bracket bracket, double tol, int n_max);

// The same on *param with the bracket as numbers, leaving the value in *xmin.
inline double RRparam_GTR_Golden(double* xmin, Tree* tree, double* param, int n_max, double ax,
                                 double bx, double cx, double tol) {
  const Sample best = RRparam_GTR_Golden(*param, tree, {ax, bx, cx}, tol, n_max);
  *xmin = best.x;
  return best.value;
}
