// The distance that best explains a table of state pairs.
#pragma once

#include <span>

#include "core/settings/model.h"
#include "numeric/bracketing.h"

// Maximises Lk_Dist over all lengths, from `start`.
double Opt_Dist_F(double start, std::span<const double> table, Model* mod);

// The best distance within the bracket, or an ordinary one that beats a saturated result, and
// Lk_Dist there.
Sample Dist_F_Brent(Bracket bracket, double tol, int it_max, std::span<const double> table,
                    Model* mod);

// Encloses the best distance, starting from the points a and b.
SampledBracket Dist_F_Brak(double a, double b, std::span<const double> table, Model* mod);
