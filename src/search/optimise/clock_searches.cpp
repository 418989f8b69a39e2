/*
 * Each trial of these searches writes its value into the tree and scores it there, so the tree
 * follows the latest trial and not the best. Both searches therefore score the best point once
 * more at the end, except for a time search that overflowed, which leaves the time of its last
 * trial.
 */
#include "search/optimise/clock_searches.h"

#include <cmath>

#include "core/base/console.h"
#include "model/clock/branch_rates.h"
#include "model/clock/node_times.h"
#include "model/clock/rates.h"
#include "search/optimise/one_branch.h"

static void Print_Trial(char mark, int iteration, double param, Sample best,
                        const BrentSearch& search) {
  // Log-likelihoods are printed with their sign turned, so lower is better in this output.
  Tazro_Printf("\n%c iter=%d/%d param val=%f fu=%f (best_fu=%f best_x=%f old_fu=%f)", mark,
               iteration, BRENT_ITERATION_CAP, param, -search.last_value, -best.value, best.x,
               -search.previous_value);
}

double Node_Time_Brent(const Node* a, Node* d, Tree* tree, Bracket bracket, double tol,
                       int it_max) {
  const auto lnL_at = [&](double time) {
    tree->rates->node_time[d->num] = time;
    return Lk_Triplet(a, d, tree);
  };
  const BrentSearch search = Maximise_Over_Length(lnL_at, bracket, {it_max, false, tol});
  return search.Overflowed() ? SEARCH_ABANDONED : lnL_at(std::abs(search.best.x));
}

double Branch_Rate_Shape_Brent(double& param, Tree* tree, Bracket bracket, double tol, int it_max) {
  const auto lnL_at = [&](double value) {
    param = value;
    return Lk_With_MAP_Branch_Rates(tree);
  };
  // Kept apart from the search's own, which moves on to any point that is just as good.
  Sample best = {};
  const auto report_and_decide = [&](const BrentSearch& state) {
    const bool at_start = state.iteration == 1;
    // The search has just scored param, so it still holds the value that belongs to last_value.
    if (at_start || state.last_value > best.value) best = {param, state.last_value};
    if (at_start) {
      Tazro_Printf("init_lnL = %f\n", state.start_value);
    } else {
      Print_Trial('.', state.iteration - 1, param, best, state);
    }
    const bool settled = std::abs(state.last_value - state.previous_value) < tol;
    // Settling counts only after a gain. With tol 0.01 and a start of -1000, moving from -999.5 to
    // -999.495 stops the search, but from -1000.002 to -1000.001 does not.
    return (settled && state.last_value > state.start_value + tol) || state.iteration >= it_max;
  };
  const BrentSearch search =
      Brent_Maximise(bracket, tol, NO_LOWEST_TRIAL, lnL_at, report_and_decide);
  Require_Convergence(search);
  Print_Trial('>', search.iteration, best.x, best, search);
  return lnL_at(best.x);
}
