// The questions that define the custom nucleotide model.
#pragma once

#include "core/settings/model.h"

// Asks for the six digits that group the nucleotide pairs, then for the rate of each group.
void Ask_Custom_Rates(Model* mod);

// Asks for the four user_freqs, and makes them sum to 1.
void Ask_User_Freqs(Model* mod);
