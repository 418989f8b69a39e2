/*
 * Fits one distance to a table of state pairs by passing Lk_Dist, as a function of the distance,
 * to shared bracketing and Brent routines.
 */
#include "search/optimise/distance_search.h"

#include <algorithm>

#include "model/likelihood/pair_table.h"
#include "search/optimise/saturation.h"

constexpr double DISTANCE_STEP_TOLERANCE = 1e-10;
constexpr int DISTANCE_ITERATIONS = 1000;

double Opt_Dist_F(double start, std::span<const double> table, Model* mod) {
  // A start of 0 is raised to BL_MIN, so the middle point never lies below the lower end.
  const Bracket all_lengths = {BL_MIN, std::max(start, BL_MIN), BL_MAX};
  return Dist_F_Brent(all_lengths, DISTANCE_STEP_TOLERANCE, DISTANCE_ITERATIONS, table, mod).x;
}

Sample Dist_F_Brent(Bracket bracket, double tol, int it_max, std::span<const double> table,
                    Model* mod) {
  const auto lnL = [&](double d) { return Lk_Dist(table, mod, d); };
  const auto has_settled = [&](const BrentSearch& state) {
    return Value_Has_Settled(state, mod->optim->min_diff_lk_local, it_max);
  };
  const BrentSearch search = Search_Out_Of_Saturation(bracket, [&](Bracket distances) {
    return Brent_Maximise(distances, tol, BL_MIN, lnL, has_settled);
  });
  // Checked only after the second search that saturation may bring, so it judges the search whose
  // point is returned.
  Require_Convergence(search);
  return search.best;
}

SampledBracket Dist_F_Brak(double a, double b, std::span<const double> table, Model* mod) {
  return Bracket_Maximum(a, b, [&](double d) { return Lk_Dist(table, mod, d); });
}
