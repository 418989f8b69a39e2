// Keeping a model's Spectrum in step with its parameters.
#pragma once

#include "core/settings/model.h"

// Takes the spectrum from a fresh decomposition of rate_matrix, whose eigvals are still the
// eigenvalues themselves.
void Take_Spectrum_From_Eigen(Model* mod);

// The spectrum to compute with. That of a closed form follows the ratios and frequencies as they
// are now; any other is that of the last decomposition.
const Spectrum& Spectrum_Of(Model* mod);
