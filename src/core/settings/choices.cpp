/*
 * Changes a parameter together with the switches that depend on it, so that value and switches do
 * not drift apart. The functions that free a parameter also raise est_any_param; those that fix
 * one leave it alone, since it is shared by all parameters.
 */
#include "core/settings/choices.h"

#include <numeric>

#include "core/base/limits.h"

void Imply_Estimates(Model* mod) {
  // A fixed first ratio leaves est_lambda as it was.
  if (mod->model_code == MODEL_TN93 && mod->optim->est_kappa) mod->optim->est_lambda = true;
  if (mod->model_code == MODEL_GTR) mod->optim->est_rel_rates = true;
}

void Choose_Estimated_Ts_Tv(Model* mod) {
  mod->ts_tv_ratio = START_TS_TV_RATIO;
  mod->optim->est_kappa = true;
  mod->optim->est_any_param = true;
  if (mod->model_code == MODEL_TN93) mod->optim->est_lambda = true;
}

void Choose_Estimated_Pinv(Model* mod) {
  mod->use_invar = true;
  mod->optim->est_pinv = true;
  mod->optim->est_any_param = true;
}

void Choose_Estimated_Alpha(Model* mod) {
  mod->optim->est_alpha = true;
  mod->optim->est_any_param = true;
}

void Choose_Fixed_Ts_Tv(Model* mod, double ratio) {
  mod->ts_tv_ratio = ratio;
  mod->optim->est_kappa = false;
  mod->optim->est_lambda = false;
}

void Choose_Fixed_Pinv(Model* mod, double pinv) {
  mod->pinv = pinv;
  // A proportion of 0 turns the invariable sites off, while 0.2 turns them on.
  mod->use_invar = pinv > PMAT_FLOOR;
  mod->optim->est_pinv = false;
}

void Choose_Fixed_Alpha(Model* mod, double alpha) {
  mod->alpha = alpha;
  mod->optim->est_alpha = false;
}

// Values 1, 1 and 2 sum to 4 and become 0.25, 0.25 and 0.5.
double Normalise_User_Freqs(Model* mod) {
  const double total = std::accumulate(mod->user_freqs.begin(), mod->user_freqs.end(), 0.0);
  for (double& freq : mod->user_freqs) freq /= total;
  return total;
}

bool Estimates_A_Parameter(const Optimiz* optim) {
  return optim->est_alpha || optim->est_kappa || optim->est_lambda || optim->est_pinv ||
         optim->est_rel_rates;
}

bool Fits_Free_Parameters(const Optimiz* optim) {
  return optim->est_topology || optim->est_br_len || optim->est_any_param;
}
