// Choices that the command line and the menus both offer, each with the switches that go with it.
#pragma once

#include "core/settings/model.h"

// The smallest gamma shape that may be given.
constexpr double SMALLEST_GIVEN_ALPHA = 1e-10;

// After a change of model: TN93 estimates its second ratio along with the first, and GTR its rates.
void Imply_Estimates(Model* mod);

// The parameter is to be estimated. The ratio goes back to its starting value.
void Choose_Estimated_Ts_Tv(Model* mod);
void Choose_Estimated_Pinv(Model* mod);
void Choose_Estimated_Alpha(Model* mod);

// The parameter is to keep the given value.
void Choose_Fixed_Ts_Tv(Model* mod, double ratio);
void Choose_Fixed_Pinv(Model* mod, double pinv);
void Choose_Fixed_Alpha(Model* mod, double alpha);

// Divides user_freqs by their sum, which it returns.
double Normalise_User_Freqs(Model* mod);

// True when a ratio, a relative rate, the shape or the invariable proportion is to be estimated.
bool Estimates_A_Parameter(const Optimiz* optim);

// True when the run estimates the parameters that are to be estimated: always while it searches
// the topology or fits the lengths, and otherwise only where est_any_param says so. The command
// line sets that when an option frees a parameter; the menus, whenever any parameter is left to
// be estimated. A parameter that is not estimated keeps the value that each start gives it.
bool Fits_Free_Parameters(const Optimiz* optim);
