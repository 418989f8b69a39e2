/*
 * Builds, fills, copies and releases models. A model starts bare, with only its optim record; once
 * its dimensions are set, Make_Model_Complete sizes the arrays and the eigen workspace.
 * Record_Model then copies values between two completed models, and Copy_Model runs the whole
 * sequence for a new one.
 */
#include "core/settings/model.h"

#include "core/base/console.h"

Model* Make_Model_Basic() {
  Model* mod = new Model;
  mod->optim = Alloc_Optimiz();
  return mod;
}

// Belongs before Make_Model_Complete: the assignment replaces the eigen_decomp and m4mod pointers
// without releasing what they point to.
void Set_Defaults_Model(Model* mod) {
  Model defaults;
  defaults.optim = mod->optim;
  defaults.datatype = mod->datatype;
  defaults.model_name = "HKY85";
  defaults.custom_string = "000000";
  *mod = defaults;
}

// Needs n_states, nclasses and n_rr_branch to be set. It may be called again after they change,
// since the old eigen workspace is released first.
void Make_Model_Complete(Model* mod) {
  const size_t n = mod->n_states;
  mod->eq_freqs.resize(n);
  mod->eq_freqs_raw.resize(n);
  mod->rr.resize(mod->nclasses);
  mod->rr_prob.resize(mod->nclasses);
  mod->pmat_scratch.resize(n * n * mod->nclasses);
  mod->rate_matrix.resize(n * n);
  mod->rate_matrix_work.resize(n * n);
  mod->branch_rr.resize(mod->n_rr_branch);
  mod->branch_rr_prob.resize(mod->n_rr_branch);
  Free_Eigen(mod->eigen_decomp);
  mod->eigen_decomp = Make_Eigen_Struct(mod);
}

// The model owns these three records, so two models must not share a pointer to one.
void Free_Model(Model* mod) {
  Free_Eigen(mod->eigen_decomp);
  delete mod->m4mod;
  delete mod->optim;
  delete mod;
}

EigenStruct* Make_Eigen_Struct(const Model* mod) {
  const size_t n = mod->n_states;
  // Zero-filled templates that are copied into the fields: with 4 states, a row holds 4 values and
  // a square 16.
  const std::vector<double> row(n), square(n * n);
  return new EigenStruct{.dim = mod->n_states,
                         .q_matrix = square,
                         .work = std::vector<double>(2 * n),
                         .eigvals = row,
                         .eigvals_im = row,
                         .eigvecs = square,
                         .eigvecs_im = square,
                         .eigvecs_inv = square};
}

void Free_Eigen(EigenStruct* eigen) { delete eigen; }

void Set_Datatype(Model* mod, Datatype datatype) {
  mod->datatype = datatype;
  mod->n_states = States_Of(datatype);
}

// Numbers the classes by first appearance, so the characters themselves carry no meaning: a string
// that begins 110 gives classes 0, 0, 1, just as 001 does. The string must hold at least N_PAIRS
// characters.
void Translate_Custom_Mod_String(Model* mod) {
  mod->pairs_per_class.fill(0);
  mod->n_rr_param = 0;
  for (size_t pair = 0; pair < N_PAIRS; ++pair) {
    const size_t first = mod->custom_string.find(mod->custom_string[pair]);
    mod->pair_class[pair] = first < pair ? mod->pair_class[first] : mod->n_rr_param++;
    ++mod->pairs_per_class[mod->pair_class[pair]];
  }
}

// The target needs its own eigen_decomp already, because the contents are copied into it and not
// the pointer. The optim record is not touched.
void Record_Model(const Model* source, Model* target) {
  target->model_code = source->model_code;
  target->datatype = source->datatype;
  target->n_states = source->n_states;
  target->chars_per_state = source->chars_per_state;
  target->n_taxa = source->n_taxa;
  target->n_sites = source->n_sites;
  target->bootstrap = source->bootstrap;

  target->ts_tv_ratio = source->ts_tv_ratio;
  target->ratio_as_given = source->ratio_as_given;
  target->lambda = source->lambda;
  target->n_rr_param = source->n_rr_param;
  target->pair_class = source->pair_class;
  target->rr_param = source->rr_param;

  target->eq_freqs = source->eq_freqs;
  target->eq_freqs_raw = source->eq_freqs_raw;
  target->user_freqs = source->user_freqs;

  target->nclasses = source->nclasses;
  target->alpha = source->alpha;
  target->rr = source->rr;
  target->rr_prob = source->rr_prob;
  target->use_invar = source->use_invar;
  target->pinv = source->pinv;

  target->m4mod_active = source->m4mod_active;
  // When the source has no such record, the target keeps its own, and m4mod_active alone tells
  // whether it is in use.
  if (source->m4mod) {
    if (!target->m4mod) target->m4mod = new M4mod;
    *target->m4mod = *source->m4mod;
  }

  // The flag travels with the matrix and its decomposition, so that it still describes them in the
  // target.
  target->recompute_eigen = source->recompute_eigen;
  target->rate_matrix = source->rate_matrix;
  target->spectrum = source->spectrum;
  *target->eigen_decomp = *source->eigen_decomp;

  target->saved_alpha = source->saved_alpha;
  target->saved_ts_tv_ratio = source->saved_ts_tv_ratio;
  target->saved_lambda = source->saved_lambda;
  target->saved_pinv = source->saved_pinv;
}

Model* Copy_Model(const Model* source) {
  Model* copy = Make_Model_Basic();
  Copy_Optimiz(source->optim, copy->optim);
  // The dimensions come first because Make_Model_Complete sizes the arrays from them, and
  // Record_Model writes into the eigen_decomp made there.
  copy->n_states = source->n_states;
  copy->nclasses = source->nclasses;
  Make_Model_Complete(copy);
  Record_Model(source, copy);
  return copy;
}

// The saved values and the estimate switches stay as they are.
void Reset_Model_Parameters(Model* mod) {
  Tazro_Printf("\n. Resetting model parameters... \n");
  mod->ts_tv_ratio = START_TS_TV_RATIO;
  mod->alpha = START_ALPHA;
  mod->lambda = START_LAMBDA;
  mod->pinv = 0.0;
  mod->pair_rr.fill(1.0);
  mod->rr_param.fill(1.0);
}

// There is one set of saved values, so a second call overwrites the first.
void Save_Model_Parameters(Model* mod) {
  mod->saved_alpha = mod->alpha;
  mod->saved_ts_tv_ratio = mod->ts_tv_ratio;
  mod->saved_lambda = mod->lambda;
  mod->saved_pinv = mod->pinv;
}
