// Deriving from a model's parameters what the likelihood computes with.
#pragma once

#include "core/settings/model.h"

// Nucleotide frequencies are free parameters on request, but never in JC69 and K80.
inline bool Estimates_Freqs(const Model* mod) {
  return mod->datatype == DATATYPE_NT && mod->optim->non_default_freq &&
         !Has_Equal_Freqs(mod->model_code);
}

// Refreshes the rate classes, the estimated frequencies and, while recompute_eigen is set, the
// rate matrix and its decomposition.
void Set_Model_Parameters(Model* mod);

// Refreshes rr and rr_prob alone.
void Set_Rate_Classes(Model* mod);

// Fills eigen_decomp and the spectrum from rate_matrix, or ends the run when that cannot be done.
// The likelihood reads only the spectrum.
void Decompose_Rate_Matrix(Model* mod);
