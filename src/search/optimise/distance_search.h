// The distance that best explains a table of state pairs.
#pragma once

#include <span>

#include "core/settings/model.h"
#include "numeric/bracketing.h"

// Maximises Lk_Dist over all lengths, from `start`.
double Opt_Dist_F(double start, std::span<const double> table, Model* mod);

// The same from the distance in *d, which it leaves there.
inline double Opt_Dist_F(double* d, std::span<const double> table, Model* mod) {
  return *d = Opt_Dist_F(*d, table, mod);
}

// The best distance within the bracket, or an ordinary one that beats a saturated result, and
// Lk_Dist there.
Sample Dist_F_Brent(Bracket bracket, double tol, int it_max, std::span<const double> table,
                    Model* mod);

// The same with the bracket and limits as numbers: leaves the distance in *d, and returns minus
// Lk_Dist there.
inline double Dist_F_Brent(double ax, double bx, double cx, double tol, int it_max, double* d,
                           std::span<const double> table, Model* mod) {
  const Sample best = Dist_F_Brent({ax, bx, cx}, tol, it_max, table, mod);
  *d = best.x;
  return -best.value;
}

// Encloses the best distance, starting from the points a and b.
SampledBracket Dist_F_Brak(double a, double b, std::span<const double> table, Model* mod);

// The same from *a and *b, leaving the bracket in *a, *b and *c.
inline void Dist_F_Brak(double* a, double* b, double* c, std::span<const double> table,
                        Model* mod) {
  Dist_F_Brak(*a, *b, table, mod).Leave_In(a, b, c);
}
