// One transition matrix [from][to] for one span of time, whatever the rate classes.
#pragma once

#include <span>

#include "core/settings/model.h"

// Picks the route that suits the model. A time below BL_MIN gives the identity.
void PMat(double time, Model* mod, std::span<double> p);

// The same into the matrix that starts at `offset` in p.
inline void PMat(double time, Model* mod, int offset, std::span<double> p) {
  PMat(time, mod, p.subspan(offset));
}

void PMat_Zero_Br_Len(const Model* mod, std::span<double> p);

// The same into the matrix that starts at `offset` in p.
inline void PMat_Zero_Br_Len(const Model* mod, int offset, std::span<double> p) {
  PMat_Zero_Br_Len(mod, p.subspan(offset));
}

// JC69 and K80.
void PMat_K80(double time, double kappa, std::span<double> p);

// The same into the matrix that starts at `offset` in p.
inline void PMat_K80(double time, double kappa, int offset, std::span<double> p) {
  PMat_K80(time, kappa, p.subspan(offset));
}

// F81, HKY85, F84 and TN93. May change the model's ratios, as Closed_Form_Of does.
void PMat_TN93(double time, Model* mod, std::span<double> p);

// The same into the matrix that starts at `offset` in p.
inline void PMat_TN93(double time, Model* mod, int offset, std::span<double> p) {
  PMat_TN93(time, mod, p.subspan(offset));
}

// Any model, through its spectrum.
void PMat_Empirical(double time, Model* mod, std::span<double> p);

// The same into the matrix that starts at `offset` in p.
inline void PMat_Empirical(double time, Model* mod, int offset, std::span<double> p) {
  PMat_Empirical(time, mod, p.subspan(offset));
}
