/*
 * Builds the covarion record of an ordinary model, and switches the model between its observable
 * states and the product of hidden and observable states. The observable frequencies and rates are
 * saved in the record while the model is plain, and switching back restores them from there.
 */
#include "model/covarion/covarion.h"

#include <utility>

#include "model/covarion/rate_matrix.h"
#include "model/substitution/parameters.h"
#include "model/substitution/spectrum.h"

// The rate between two different states, without the frequency of its target. It is read from the
// spectrum because rate_matrix is not the process of F84 or TN93.
static double Exchangeability(const Spectrum& spectrum, size_t from, size_t to) {
  const size_t n = spectrum.freqs.size();
  double sum = 0;
  for (size_t k = 0; k < spectrum.decay.size(); ++k) {
    sum += spectrum.decay[k] * spectrum.products[(k * n + from) * n + to];
  }
  return sum;
}

static void Take_Pair_Rates(M4mod* covarion, const Spectrum& spectrum) {
  std::vector<double> rates;
  for (size_t from = 0; from < N_NUCLEOTIDES; ++from) {
    for (size_t to = from + 1; to < N_NUCLEOTIDES; ++to) {
      rates.push_back(Exchangeability(spectrum, from, to));
    }
  }
  // The pairs were pushed in the order 01, 02, 03, 12, 13, 23, and each is now expressed relative
  // to the rate at PAIR_GT.
  for (int pair = 0; pair < PAIR_GT; ++pair) {
    covarion->cov_rr_param[pair] = rates[pair] / rates[PAIR_GT];
  }
}

static void Resize_Model(Model* mod, int n_states) {
  mod->n_states = n_states;
  mod->recompute_eigen = true;
  Make_Model_Complete(mod);
}

M4mod* Make_M4mod(Model* mod, int n_hidden) {
  M4mod* covarion = new M4mod;
  // An earlier record is deleted here, so pointers to it do not survive the call.
  delete std::exchange(mod->m4mod, covarion);
  covarion->n_hidden = n_hidden;
  // This holds only while the model is not switched, when n_states is still the observable count.
  covarion->n_observable = mod->n_states;
  covarion->cov_free_on = mod->optim->cov_free;
  covarion->cov_alpha_on = mod->optim->est_cov_alpha;

  covarion->multipl.resize(n_hidden);
  covarion->hidden_freqs.resize(n_hidden);
  Take_Gamma_Classes(mod);
  covarion->multipl_raw = covarion->multipl;
  covarion->hidden_freqs_raw.assign(n_hidden, 1.0);
  Take_Observable_Process(mod);
  return covarion;
}

void Take_Observable_Process(Model* mod) {
  M4mod* covarion = mod->m4mod;
  covarion->observable_freqs = mod->eq_freqs;
  covarion->observable_matrix = mod->rate_matrix;
  if (mod->datatype == DATATYPE_NT) Take_Pair_Rates(covarion, Spectrum_Of(mod));
}

void Switch_From_Mod_To_M4mod(Model* mod) {
  mod->m4mod_active = true;
  // Three hidden classes over 4 nucleotides give 12 states.
  Resize_Model(mod, mod->m4mod->n_hidden * mod->m4mod->n_observable);
  Set_Model_Parameters(mod);
}

void Switch_From_M4mod_To_Mod(Model* mod) {
  mod->m4mod_active = false;
  Resize_Model(mod, mod->m4mod->n_observable);
  // Copied back after the resize and before Set_Model_Parameters runs on the plain model.
  mod->eq_freqs = mod->m4mod->observable_freqs;
  mod->rate_matrix = mod->m4mod->observable_matrix;  // that of amino acids is never rebuilt
  Set_Model_Parameters(mod);
}
