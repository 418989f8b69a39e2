/*
 * Builds the covarion rate matrix in a fixed order: the hidden classes first, then the joint
 * frequencies, then for nucleotides the observable matrix, and last each cell of rate_matrix from
 * all of these. The steps pass their results through the Model and its M4mod, so each must run
 * after those it reads from. For other data types the observable matrix is used as it stands.
 */
#include "model/covarion/rate_matrix.h"

#include <algorithm>
#include <numeric>

#include "model/substitution/rate_matrices.h"
#include "numeric/gamma.h"
#include "numeric/matrices.h"
#include "numeric/matrix_view.h"

static void Derive_Hidden_Classes(Model* mod) {
  M4mod* covarion = mod->m4mod;
  std::vector<double>&rates = covarion->multipl, &freqs = covarion->hidden_freqs;
  if (covarion->cov_free_on) {
    // Copied, because the normalisation below overwrites rates and freqs in place and the raw
    // parameters must stay as they are.
    rates = covarion->multipl_raw;
    freqs = covarion->hidden_freqs_raw;
  } else if (covarion->cov_alpha_on) {
    Take_Gamma_Classes(mod);
  }
  // The frequencies come first, since they weight the mean of the rates. Frequencies 1 and 3
  // become 0.25 and 0.75; rates 1 and 3 then have the mean 2.5 and become 0.4 and 1.2.
  Divide_Cells(freqs, Get_Sum_Of_Cells(freqs));
  Divide_Cells(rates, std::inner_product(rates.begin(), rates.end(), freqs.begin(), 0.0));
}

static void Update_Covarion_Freqs(Model* mod) {
  auto freq = mod->eq_freqs.begin();
  for (double hidden : mod->m4mod->hidden_freqs) {
    for (double observable : mod->m4mod->observable_freqs) *freq++ = hidden * observable;
  }
}

static void Update_Observable_Nucleotides(Model* mod) {
  M4mod* covarion = mod->m4mod;
  std::array<double, N_PAIRS>& rates = mod->pair_rr;
  rates[PAIR_GT] = 1;
  std::ranges::transform(covarion->cov_rr_param, rates.begin(),
                         [](double rate) { return std::max(rate, LEAST_PAIR_RATE); });
  Update_Qmat_Generic(rates, covarion->observable_freqs, covarion->observable_matrix);
  Scale_To_Unit_Rate(covarion->observable_matrix, covarion->observable_freqs);
}

static double Covarion_Rate(const M4mod* covarion, int from, int to) {
  const int n = covarion->n_observable;
  // States run through one class after another, in the order that Update_Covarion_Freqs fills.
  // With n = 4, state 6 is observable state 2 of class 1.
  const int from_class = from / n, from_state = from % n, to_class = to / n, to_state = to % n;
  double rate = 0;
  if (from_class == to_class) {
    rate += covarion->multipl[from_class] * covarion->observable_matrix[from_state * n + to_state];
  }
  if (from_state == to_state) {
    // Taking 1 off on the diagonal makes the moves out of a state sum to 0. With delta 0.5 and
    // frequencies 0.25 and 0.75, class 0 gets -0.375 for itself and 0.375 for class 1. A diagonal
    // cell gets this on top of the observable term.
    rate += covarion->delta * (covarion->hidden_freqs[to_class] - (from_class == to_class));
  }
  return rate;
}

void Update_Qmat_Covarion(Model* mod) {
  Derive_Hidden_Classes(mod);
  Update_Covarion_Freqs(mod);
  if (mod->datatype == DATATYPE_NT) Update_Observable_Nucleotides(mod);
  const RealMatrix q = Square_View<double>(mod->rate_matrix, mod->n_states);
  for (int from = 0; from < mod->n_states; ++from) {
    for (int to = 0; to < mod->n_states; ++to) q(from, to) = Covarion_Rate(mod->m4mod, from, to);
  }
}

void Take_Gamma_Classes(Model* mod) {
  M4mod* covarion = mod->m4mod;
  DiscreteGamma(covarion->hidden_freqs, covarion->multipl, covarion->alpha, covarion->alpha,
                mod->use_median == GAMMA_MEDIAN);
}
