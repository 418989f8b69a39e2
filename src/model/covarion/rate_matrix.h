// The rate matrix of the covarion model, whose states pair a hidden class with an observable state.
//
// Within a class the observable process runs at the class's multiplier. A site moves to another
// class at delta times the frequency of that class, and keeps its observable state. Such a move is
// no substitution, so it is the substitutions alone that have a mean rate of 1.
#pragma once

#include "core/settings/model.h"

// Derives the hidden classes from their parameters, then eq_freqs and rate_matrix. Nucleotides take
// their pair_rr from cov_rr_param, and not from the ratios or rates of the plain model.
void Update_Qmat_Covarion(Model* mod);

// Makes the hidden classes those of a gamma distribution of the M4mod's shape.
void Take_Gamma_Classes(Model* mod);
