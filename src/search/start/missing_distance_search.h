// A missing distance found by a numerical search for the least Least_Square_Missing_Dist_XY.
// A normal run does not use it.
#pragma once

#include "core/tree/distance_matrix.h"
#include "numeric/brent.h"

// Encloses a minimum of the criterion, starting from the points a and b.
Bracket Missing_Dist_Brak(double a, double b, int x, int y, const Mat* mat);

// The same from *a and *b, leaving the bracket in *a, *b and *c.
inline void Missing_Dist_Brak(double* a, double* b, double* c, int x, int y, const Mat* mat) {
  const Bracket points = Missing_Dist_Brak(*a, *b, x, y, mat);
  *a = points.ax;
  *b = points.bx;
  *c = points.cx;
}

// Returns minus the least criterion found. The point itself goes into entry [x][y] only when the
// search converged; past `it_max` iterations, it ends at the next trial that is as good as any.
double Missing_Dist_Brent(int it_max, int x, int y, Mat* mat, Bracket bracket, double tol);

// The same with the bracket as numbers.
inline double Missing_Dist_Brent(int it_max, int x, int y, Mat* mat, double ax, double bx,
                                 double cx, double tol) {
  return Missing_Dist_Brent(it_max, x, y, mat, {ax, bx, cx}, tol);
}

// One after the other, printing the bracket in between.
double Opt_Missing_Dist(int x, int y, Mat* mat);
