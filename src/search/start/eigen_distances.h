// Distances in closed form, from the logarithm of the transition matrix that two sequences suggest.
//
// divergence[i][j] is the share of the sites that show the states i and j. `eigen` is room to work
// in, of the same dimension; that of a model in use would be spoilt. Both routines return LEN_UNSET
// when the matrix has no logarithm that they can find, and otherwise 0 or more.
#pragma once

#include <span>

#include "core/base/limits.h"
#include "core/settings/model.h"

// The substitutions per site under any reversible model, with rates from a gamma distribution of
// that shape, or with one rate when it is negative. An eigenvalue of 0 or less counts as 1e-4.
double GTR_Dist(std::span<const double> divergence, EigenStruct* eigen, double shape);

// The same for one rate, taking the model's frequencies, but with the rates of leaving the states
// averaged evenly. It therefore counts substitutions per site only when the frequencies are equal.
double General_Dist(std::span<const double> divergence, const Model* mod, EigenStruct* eigen);
