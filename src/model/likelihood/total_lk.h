// The log-likelihood alone, for searches over the parameters of the model.
#pragma once

#include "core/tree/tree.h"

// Sets and returns the c_lnL that Lk would, but leaves the sides and site arrays as they were.
double Total_Lk(Tree* tree);

// Its absolute value, for a minimiser.
double Return_Abs_Lk(Tree* tree);
