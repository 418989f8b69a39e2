// Keeping a model's Spectrum in step with its parameters.
#pragma once

#include "core/settings/model.h"

// Needs rate_matrix to be reversible under eq_freqs.
void Take_Spectrum_From_Rate_Matrix(Model* mod);

// The spectrum to compute with. That of a closed form follows the ratios and frequencies as they
// are now; any other is that of the last decomposition.
const Spectrum& Spectrum_Of(Model* mod);
