// Deriving from a model's parameters what the likelihood computes with.
#pragma once

#include "core/settings/model.h"

// Nucleotide frequencies are free parameters on request, but never in JC69 and K80.
inline bool Estimates_Freqs(const Model* mod) {
  return mod->datatype == DATATYPE_NT && mod->optim->non_default_freq &&
         !Has_Equal_Freqs(mod->model_code);
}

// The relative rates are free parameters in GTR, and on request in a custom model whose pairs fall
// into more than one class: the rates count relative to one of them.
inline bool Estimates_Rel_Rates(const Model* mod) {
  return mod->model_code == MODEL_GTR ||
         (mod->model_code == MODEL_CUSTOM_NT && mod->optim->est_rel_rates && mod->n_rr_param > 1);
}

// True when fitting the model, once its settings are checked, changes any of its parameters: the
// rates or ratios of its matrix, the invariable proportion, the shape of more than one rate class,
// or the frequencies. The covarion form of a model has parameters of its own.
inline bool Has_Free_Parameter(const Model* mod) {
  const Optimiz* optim = mod->optim;
  return Estimates_Rel_Rates(mod) || optim->est_kappa || optim->est_lambda || optim->est_pinv ||
         (optim->est_alpha && mod->nclasses > 1) || Estimates_Freqs(mod);
}

// Refreshes the rate classes, the estimated frequencies and, while recompute_eigen is set, the
// rate matrix and its decomposition.
void Set_Model_Parameters(Model* mod);

// Refreshes rr and rr_prob alone.
void Set_Rate_Classes(Model* mod);

// Fills eigen_decomp and the spectrum from rate_matrix, or ends the run when that cannot be done.
// The likelihood reads only the spectrum.
void Decompose_Rate_Matrix(Model* mod);
