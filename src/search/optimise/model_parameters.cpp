/*
 * Fits the model's free parameters one group after another, and alternates such passes with passes
 * over the branch lengths until the log-likelihood settles. Every fit writes into the tree's model
 * and leaves c_lnL for the next, which is measured against it, so c_lnL must not go stale between
 * fits. Parameters of the rate matrix are searched with recompute_eigen raised. Groups of them go
 * to BFGS first and to single searches if it fails.
 */
#include "search/optimise/model_parameters.h"

#include <algorithm>
#include <span>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/settings/choices.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/total_lk.h"
#include "model/substitution/parameters.h"
#include "search/optimise/alpha_pinv.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/line_search.h"
#include "search/optimise/one_parameter.h"
#include "ui/reports/progress.h"

constexpr double GRADIENT_TOLERANCE = 1e-5;
constexpr double GRADIENT_STEP = 1e-7;

constexpr Range REL_RATE_RANGE = {0.01, 100};
constexpr Range KAPPA_RANGE = {0.1, 100};
constexpr Range LAMBDA_RANGE = {0.001, 100};
constexpr Range RAW_FREQ_RANGE = {-1000, 1000};
constexpr Range COVARION_RANGE = {0.01, 10};
constexpr Range HIDDEN_FREQ_RANGE = {0.01, 100};
constexpr Range COVARION_REL_RATE_RANGE = {1e-20, 1e10};

// Where all sites have one rate, the shape doubles at every fit, and would overflow in the end.
constexpr double GREATEST_ESTIMATED_ALPHA = 1e10;

constexpr const char* LABEL_REL_RATES = "[GTR parameters     ]";
constexpr const char* LABEL_ALPHA = "[Alpha              ]";
constexpr const char* LABEL_PINV = "[P-inv              ]";

// What each fitting step needs, passed as one; mod is the model of that same tree.
struct Fitting {
  Tree* tree;
  Model* mod;
  bool verbose;
};

static void Report(const Fitting& fit, const char* label) {
  if (fit.verbose) Print_Lk(fit.tree, label);
}

static void Report(const Fitting& fit, const char* label, double value) {
  Report(fit, label);
  if (fit.verbose) Tazro_Printf("[%10f]", value);
}

// For a parameter that the rate matrix depends on.
static void Fit_Matrix_Parameter(const Fitting& fit, double& param, Range range) {
  // Up for the whole search, since each trial value changes the rate matrix, and down again before
  // a parameter outside the matrix is fitted.
  fit.mod->recompute_eigen = true;
  Optimize_Single_Param_Generic(fit.tree, param, range);
  fit.mod->recompute_eigen = false;
}

// Fits parameters of the rate matrix together or, when that fails, at most `n_single` one by one.
static void Fit_Matrix_Parameters(const Fitting& fit, std::span<double> params,
                                  LineSearch line_search, Range range, size_t n_single) {
  fit.mod->recompute_eigen = true;
  // BFGS minimises, so it gets the absolute log-likelihood. The points it asks for may be
  // discarded, hence As_Trial, which undoes a change that a trial makes to ts_tv_ratio.
  const Objective objective = [](Tree* tree) { return As_Trial(Return_Abs_Lk, tree); };
  const bool converged = BFGS(fit.tree, params, GRADIENT_TOLERANCE, GRADIENT_STEP, objective,
                              Num_Derivative_Several_Param, line_search);
  // Lowered before the fallback too, because Fit_Matrix_Parameter raises and lowers the flag
  // itself around each search.
  fit.mod->recompute_eigen = false;
  if (converged) return;
  // The range binds only these single searches; BFGS is not given it. The minimum keeps first()
  // within the span: 3 parameters with n_single 5 give 3.
  for (double& param : params.first(std::min(n_single, params.size()))) {
    Fit_Matrix_Parameter(fit, param, range);
  }
}

static void Fit_Substitution_Rates(const Fitting& fit) {
  Model* mod = fit.mod;
  if (Estimates_Rel_Rates(mod)) {
    // Rates count relative to the sixth, which one-by-one searches therefore leave alone.
    Fit_Matrix_Parameters(fit, std::span(mod->rr_param).first(mod->n_rr_param), Lnsrch_RR_Param,
                          REL_RATE_RANGE, PAIR_GT);
    Report(fit, LABEL_REL_RATES);
  }
  if (mod->optim->est_kappa) {
    Fit_Matrix_Parameter(fit, mod->ts_tv_ratio, KAPPA_RANGE);
    Report(fit, "[Ts/ts ratio        ]", mod->ts_tv_ratio);
  }
  if (mod->optim->est_lambda) {
    Optimize_Single_Param_Generic(fit.tree, mod->lambda, LAMBDA_RANGE);
    Report(fit, "[Lambda             ]", mod->lambda);
  }
}

static void Fit_Rates_Across_Sites(const Fitting& fit) {
  Model* mod = fit.mod;
  const bool est_alpha = mod->optim->est_alpha, est_pinv = mod->optim->est_pinv;
  if (est_alpha && est_pinv) {
    Optimiz_Alpha_And_Pinv(fit.tree);
  } else if (est_pinv) {
    Optimize_Single_Param_Generic(fit.tree, mod->pinv, PINV_RANGE);
  } else if (est_alpha && mod->nclasses > 1) {
    // One fit can at most halve or double alpha, and later passes carry it further: from 1 the
    // range is 0.5 to 2, and a result of 2 gives 1 to 4 next time. Near the cap only the upper end
    // is cut, so 8e9 is searched from 4e9 to 1e10.
    const Range nearby = {mod->alpha / 2, std::min(mod->alpha * 2, GREATEST_ESTIMATED_ALPHA)};
    Optimize_Single_Param_Generic(fit.tree, mod->alpha, nearby);
  }
  if (est_alpha) Report(fit, LABEL_ALPHA, mod->alpha);
  if (est_pinv) Report(fit, LABEL_PINV, mod->pinv);
}

static void Fit_Frequencies(const Fitting& fit) {
  // The limit equals the number of frequencies, so the fallback leaves none of them out, unlike
  // that of the relative rates.
  Fit_Matrix_Parameters(fit, std::span(fit.mod->eq_freqs_raw).first(N_NUCLEOTIDES),
                        Lnsrch_Nucleotide_Frequencies, RAW_FREQ_RANGE, N_NUCLEOTIDES);
  Total_Lk(fit.tree);  // the frequencies found are no trial any more
  Report(fit, "[Nucleotide freqs.  ]");
}

static void Fit_Covarion(const Fitting& fit) {
  M4mod* covarion = fit.mod->m4mod;
  const Optimiz* optim = fit.mod->optim;
  if (optim->est_switch_rate) {
    Fit_Matrix_Parameter(fit, covarion->delta, COVARION_RANGE);
    Report(fit, "[Switching param.   ]", covarion->delta);
  }
  // The search varies the raw entry, while the report prints the one in multipl. With cov_free
  // unset, neither this loop nor the next runs.
  for (int h = 0; optim->cov_free && h < covarion->n_hidden; ++h) {
    Fit_Matrix_Parameter(fit, covarion->multipl_raw[h], COVARION_RANGE);
    Report(fit, "[Rel. subst. rate   ]", covarion->multipl[h]);
  }
  for (int h = 0; optim->cov_free && h < covarion->n_hidden; ++h) {
    Fit_Matrix_Parameter(fit, covarion->hidden_freqs_raw[h], HIDDEN_FREQ_RANGE);
    Report(fit, "[Subst. class freq  ]", covarion->hidden_freqs[h]);
  }
  if (optim->est_cov_alpha) {
    Fit_Matrix_Parameter(fit, covarion->alpha, COVARION_RANGE);
    Report(fit, "[Alpha (covarion)   ]", covarion->alpha);
  }
  // The relative rates below are fitted for nucleotides only; other data end here.
  if (fit.mod->datatype != DATATYPE_NT) return;
  Fit_Matrix_Parameters(fit, covarion->cov_rr_param, Lnsrch_RR_Cov_Param, COVARION_REL_RATE_RANGE,
                        covarion->cov_rr_param.size());
  Report(fit, LABEL_REL_RATES);
}

void Optimiz_All_Free_Param(Tree* tree, bool verbose) {
  const Fitting fit = {tree, tree->mod, verbose};
  if (!tree->mod->m4mod_active) Fit_Substitution_Rates(fit);  // the covarion model has its own
  Fit_Rates_Across_Sites(fit);
  if (Estimates_Freqs(tree->mod)) Fit_Frequencies(fit);
  if (tree->mod->m4mod_active) Fit_Covarion(fit);
}

void Round_Optimize(Tree* tree, int n_rounds) {
  const Optimiz* optim = tree->mod->optim;
  Total_Lk(tree);
  // Not the value just computed, so the first round is not measured against the starting point.
  double before = LNL_UNSET;
  for (int round = 0; round < n_rounds; ++round) {
    // Successive rounds sweep from alternate ends: with 10 taxa the argument is 0, 9, 0, 9.
    if (optim->est_br_len) Optimize_All_Lengths(tree, round % 2 == 0 ? 0 : tree->n_taxa - 1);
    Announce_Lk(tree, LABEL_LENGTHS);
    Optimiz_All_Free_Param(tree, Shows_Progress(tree));
    // With a threshold of 0.01, a gain of 0.2 leads to another round, 0.003 or -0.003 ends the
    // loop as settled, and -0.5 ends the run.
    const double gain = Total_Lk(tree) - before;
    if (gain < -optim->min_diff_lk_global) Exit("\n. Optimisation failed ! (Round_Optimize)\n");
    if (gain < optim->min_diff_lk_global) break;
    before = tree->c_lnL;
  }
  // Runs whether the loop settled or used up its rounds, and even when n_rounds is 0.
  Optimiz_All_Free_Param(tree, Shows_Progress(tree));
}

void Fit_Fixed_Topology(Tree* tree) {
  if (Fits_Free_Parameters(tree->mod->optim)) {
    Round_Optimize(tree, MAX_OPTIMISATION_ROUNDS);
  } else {
    Lk(tree);
  }
}
