// Transition probabilities when rates follow a continuous gamma distribution instead of classes.
#pragma once

#include <span>

#include "core/settings/model.h"

// One matrix [from][to], averaged over rates of mean 1 and the shape alpha; a model with a single
// rate class has next to no spread. Ends the run, with a dump, when a row does not sum to 1.
void PMat_Gamma(double time, Model* mod, std::span<double> p);

// The same into the matrix that starts at `offset` in p.
inline void PMat_Gamma(Model* mod, int offset, std::span<double> p, double time) {
  PMat_Gamma(time, mod, p.subspan(offset));
}
