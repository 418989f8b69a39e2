/*
 * Computes the eigenvalues of the nucleotide models directly from frequencies and rate ratios.
 * Closed_Form_Of first brings ts_tv_ratio and lambda into a usable range, changing the model as it
 * does so, and only then derives the rates and scales them to a mean of 1.
 */
#include "model/substitution/closed_form.h"

#include <algorithm>
#include <cmath>

#include "core/alignment/states.h"
#include "core/base/console.h"

// Beyond these bounds the arithmetic would underflow or overflow.
constexpr double LEAST_RATIO = 1e-300;
constexpr double GREATEST_RATIO = 1e100;
constexpr double RATIO_IN_PLACE_OF_NONE = 1e-5;

static double Purines(const Model* mod) { return mod->eq_freqs[NT_A] + mod->eq_freqs[NT_G]; }
static double Pyrimidines(const Model* mod) { return mod->eq_freqs[NT_C] + mod->eq_freqs[NT_T]; }

static void Settle_F84_Ratios(Model* mod) {
  const double given = mod->ts_tv_ratio;
  // With purines at 0.8 and a ratio of 0.3, lambda is -6; three raises bring the ratio to 0.3993,
  // where lambda is positive.
  for (mod->lambda = F84_Lambda(mod); mod->lambda < 0 || std::isinf(mod->lambda);
       mod->lambda = F84_Lambda(mod)) {
    mod->ts_tv_ratio += mod->ts_tv_ratio / 10;
  }
  if (mod->ts_tv_ratio == given || mod->optim->est_kappa) return;
  // Keeps the first value, so that a later raise does not replace it with one already raised.
  if (!mod->ratio_as_given) mod->ratio_as_given = given;
  Tazro_Printf(
      "\n. WARNING: This transition/transversion ratio\n"
      "  is impossible with these base frequencies!\n"
      "  The ratio is now set to %.3f\n",
      mod->ts_tv_ratio);
}

double F84_Lambda(const Model* mod) {
  const double shift = (Purines(mod) - Pyrimidines(mod)) / (2 * mod->ts_tv_ratio);
  return (Pyrimidines(mod) + shift) / (Purines(mod) - shift);
}

ClosedForm Closed_Form_Of(Model* mod) {
  if (mod->ts_tv_ratio < LEAST_RATIO) mod->ts_tv_ratio = RATIO_IN_PLACE_OF_NONE;
  if (mod->model_code == MODEL_F84) {
    Settle_F84_Ratios(mod);
  } else if (mod->model_code != MODEL_TN93) {
    mod->lambda = 1.0;
  }

  // Transversions have rate 1; the two transition rates have mean kappa and ratio lambda.
  const std::vector<double>& pi = mod->eq_freqs;
  const double purines = Purines(mod), pyrimidines = Pyrimidines(mod);
  // With kappa 4 and lambda 3, C to T gets 2 and A to G gets 6.
  const double c_to_t = 2 * std::min(mod->ts_tv_ratio, GREATEST_RATIO) / (1 + mod->lambda);
  const double a_to_g = mod->lambda * c_to_t;
  // Each pair counts in both directions. Equal frequencies with kappa and lambda 1 give 0.75, and
  // all three eigenvalues become -4/3.
  const double mean_rate =
      2 * (pi[NT_A] * pi[NT_G] * a_to_g + pi[NT_C] * pi[NT_T] * c_to_t + purines * pyrimidines);
  return {.purines = purines,
          .pyrimidines = pyrimidines,
          .between_kinds = -1 / mean_rate,
          .within_purines = -(purines * a_to_g + pyrimidines) / mean_rate,
          .within_pyrimidines = -(pyrimidines * c_to_t + purines) / mean_rate};
}
