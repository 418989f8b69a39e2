/*
 * Brings a model from its settings to a decomposed rate matrix that fits one alignment. Init_Model
 * puts a covarion model into its plain form, runs the plain set-up and switches back. The plain
 * set-up starts from the observed frequencies, restarts the parameters and then branches by data
 * type. Each branch may replace the frequencies, and does so before it builds the matrix, since
 * the rates are weighted by them. The parameters are saved last.
 */
#include "model/substitution/model_setup.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/files.h"
#include "core/settings/run_files.h"
#include "model/covarion/covarion.h"
#include "model/substitution/closed_form.h"
#include "model/substitution/matrix_file.h"
#include "model/substitution/model_table.h"
#include "model/substitution/parameters.h"
#include "model/substitution/rate_matrices.h"

// The frequency given to a state that the data never show. The formulas divide by frequencies;
// this keeps them well conditioned and costs a million sites 0.01 log-likelihood units.
constexpr double ABSENT_STATE_FREQ = 1e-8;
constexpr double RAW_FREQ_SCALE = 100.0;

// The given values must sum to 1, so that after lifting they sum to 1 + added: 0.5, 0.5, 0, 0
// gains 2e-8 and is divided by 1.00000002. As `given` may be eq_freqs itself, each entry is read
// in full before it is overwritten.
static void Set_Freqs(Model* mod, std::span<const double> given) {
  std::vector<double>& freqs = mod->eq_freqs;
  double added = 0;
  for (size_t state = 0; state < freqs.size(); ++state) {
    const double freq = std::max(given[state], ABSENT_STATE_FREQ);
    added += freq - given[state];
    freqs[state] = freq;
  }
  for (double& freq : freqs) freq /= 1 + added;
}

// A frequency of 0 for a state that the data show would make their likelihood 0 on every tree.
static void Refuse_Excluded_States(const Cseq* cseq, Datatype datatype,
                                   std::span<const double> given) {
  for (const Seq& seq : cseq->seqs) {
    for (char character : seq.chars) {
      const int state = Assign_State(character, datatype);
      if (state == NO_STATE || given[state] > 0) continue;
      Warn_And_Exit(
          Format("\n. Err: '%c' is given a frequency of 0, but occurs in the data.\n", character));
    }
  }
}

static void Restart_Parameters(Model* mod) {
  const Optimiz* optim = mod->optim;
  // A ratio set aside in ratio_as_given comes back first, so that a ratio which is not estimated
  // starts from the given one. An estimated ratio is then overwritten with its start value.
  mod->ts_tv_ratio = mod->ratio_as_given.value_or(mod->ts_tv_ratio);
  mod->ratio_as_given.reset();
  if (mod->datatype == DATATYPE_NT && optim->est_kappa) mod->ts_tv_ratio = START_TS_TV_RATIO;
  if (mod->datatype == DATATYPE_NT && optim->est_rel_rates) {
    mod->pair_rr.fill(1.0);
    mod->rr_param.fill(1.0);
  }
  if (optim->est_alpha) mod->alpha = START_ALPHA;
  if (optim->est_pinv) mod->pinv = START_PINV;
}

static void Read_Matrix_Named_At_Console(Model* mod, const Input* io) {
  std::string name = Getstring_Stdin("\n\n. Enter the rate matrix file name > ");
  FILE* stream = nullptr;
  Open_Or_Refuse(stream, name, OPEN_READ);
  if (io) Protect_Input_File(io, name, "rate matrix file");
  Tazro_Printf("\n");
  Read_Qmat(mod->rate_matrix, mod->eq_freqs, stream);
}

static void Init_Amino_Acid_Model(const Cseq* cseq, Model* mod, const Input* io) {
  if (mod->model_code == MODEL_CUSTOM_AA) {
    Read_Matrix_Named_At_Console(mod, io);
    // This has to come before Set_Freqs, which lifts a 0 to 1e-8 and so hides it. With
    // non_default_freq the file's frequencies give way to the observed ones, and their zeros do
    // not matter.
    if (!mod->optim->non_default_freq) Refuse_Excluded_States(cseq, DATATYPE_AA, mod->eq_freqs);
  } else {
    Model_Info(mod->model_code).loader(mod->rate_matrix, mod->eq_freqs);
  }
  Set_Freqs(mod, mod->optim->non_default_freq ? cseq->obs_freqs : mod->eq_freqs);
  Update_Qmat_AA(mod);
  if (!std::isnormal(mod->aa_mean_rate)) {
    Warn_And_Exit("\n. Err: the rates of the rate matrix file are all 0, or too large.\n");
  }
  Decompose_Rate_Matrix(mod);
}

static void Init_Nucleotide_Model(const Cseq* cseq, Model* mod) {
  const ModelCode code = mod->model_code;
  if (Has_Equal_Freqs(code)) std::ranges::fill(mod->eq_freqs, 1.0 / N_NUCLEOTIDES);
  if (code == MODEL_CUSTOM_NT && mod->optim->freq_given) {
    if (!Estimates_Freqs(mod)) Refuse_Excluded_States(cseq, DATATYPE_NT, mod->user_freqs);
    Set_Freqs(mod, mod->user_freqs);
  }
  if (!Has_Ts_Tv_Ratio(code)) mod->ts_tv_ratio = 1.0;
  mod->lambda = code == MODEL_F84 ? F84_Lambda(mod) : START_LAMBDA;
  if (code == MODEL_GTR) {
    mod->custom_string = "012345";
    Translate_Custom_Mod_String(mod);
  }

  // One decomposition is forced here whatever the nucleotide model. Later calls of
  // Set_Model_Parameters rebuild the matrix only where the flag stays set, for HKY85 and models
  // with relative rates.
  mod->recompute_eigen = true;
  Set_Model_Parameters(mod);
  mod->recompute_eigen = code == MODEL_HKY85 || Has_Relative_Rates(code);
}

static void Init_Plain_Model(const Cseq* cseq, Model* mod, const Input* io) {
  mod->n_sites = cseq->n_sites;
  Set_Freqs(mod, cseq->obs_freqs);
  // A frequency of 0.25 is held as 25; the factor drops out again when Derive_Estimated_Freqs
  // normalises.
  std::ranges::transform(mod->eq_freqs, mod->eq_freqs_raw.begin(),
                         [](double freq) { return RAW_FREQ_SCALE * freq; });
  Restart_Parameters(mod);
  if (mod->datatype == DATATYPE_AA) {
    Init_Amino_Acid_Model(cseq, mod, io);
  } else {
    Init_Nucleotide_Model(cseq, mod);
  }
  Save_Model_Parameters(mod);
}

void Init_Model(const Cseq* cseq, Model* mod, const Input* io) {
  const bool is_covarion = mod->m4mod_active;
  if (is_covarion) Switch_From_M4mod_To_Mod(mod);
  Init_Plain_Model(cseq, mod, io);
  if (mod->m4mod) Take_Observable_Process(mod);
  if (is_covarion) Switch_From_Mod_To_M4mod(mod);
}
