// Giving a model hidden rate classes, and moving it between the plain and the covarion states.
#pragma once

#include "core/settings/model.h"

// Gives a plain model that is set up an M4mod, which the model owns, and returns it. The classes
// start as those of a gamma distribution, and follow the parameters that cov_free or est_cov_alpha
// would estimate; with neither set they keep whatever rates and frequencies they are given.
M4mod* Make_M4mod(Model* mod, int n_hidden);

// Makes the present process of the plain model the one that runs within each hidden class.
void Take_Observable_Process(Model* mod);

// Both resize the arrays of the model and derive it anew, so that it is ready for use. The arrays
// of a tree hold one number of states: make them after the switch.
void Switch_From_Mod_To_M4mod(Model* mod);
void Switch_From_M4mod_To_Mod(Model* mod);
