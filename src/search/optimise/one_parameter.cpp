/*
 * Maximises Total_Lk over one parameter by writing each trial value straight into the model's
 * field. Trials run through As_Trial, and only the final evaluation may change ts_tv_ratio for
 * good.
 */
#include "search/optimise/one_parameter.h"

#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/likelihood/total_lk.h"

double As_Trial(double (*objective)(Tree*), Tree* tree) {
  Model* mod = tree->mod;
  const double ratio = mod->ts_tv_ratio;
  const bool est_kappa = std::exchange(mod->optim->est_kappa, true);  // only a fixed ratio warns
  const double value = objective(tree);
  mod->optim->est_kappa = est_kappa;
  mod->ts_tv_ratio = ratio;
  return value;
}

double Generic_Brent(double& param, Tree* tree, Bracket bracket, double tol) {
  const auto lnL_at = [&](double value) {
    param = value;
    return As_Trial(Total_Lk, tree);
  };
  const BrentSearch search =
      Brent_Maximise(bracket, tol, NO_LOWEST_TRIAL, lnL_at, Interval_Is_Small);
  Require_Convergence(search);
  // The field holds the last trial, which need not be the best. Total_Lk then runs outside
  // As_Trial, so that the model and c_lnL match the point kept.
  param = search.best.x;
  if (Total_Lk(tree) < search.start_value - tree->mod->optim->min_diff_lk_local) {
    Internal_Error({"optimiz", 200});
  }
  return tree->c_lnL;
}

void Optimize_Single_Param_Generic(Tree* tree, double& param, Range range, double tol) {
  // Saved first, because the search overwrites both.
  const double lnL_before = tree->c_lnL, value_before = param;
  const double lnL = Generic_Brent(param, tree, {range.low, param, range.high}, tol);
  if (lnL >= lnL_before - tree->mod->optim->min_diff_lk_global) return;
  Tazro_Printf("\n. %.10f < %.10f --> diff=%.10f param value = %f initial value = %f\n", lnL,
               lnL_before, lnL - lnL_before, param, value_before);
  Exit("\n. Optimisation failed !\n");
}
