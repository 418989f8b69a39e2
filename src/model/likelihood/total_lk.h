// The log-likelihood alone, for searches over the parameters of the model.
//
// These try many models on one topology and never look at a side. So the subtrees are computed
// once for each of their profiles (see profile_plan.h), in a few small arrays that stay in cache.
#pragma once

#include "core/tree/tree.h"

// Sets and returns the c_lnL that Lk would, but leaves the sides and site arrays as they were.
double Total_Lk(Tree* tree);

// Its absolute value, for a minimiser.
double Return_Abs_Lk(Tree* tree);
