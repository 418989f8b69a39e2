// Optimising the parameters of the model on a fixed topology.
#pragma once

#include "core/tree/tree.h"

// Optimises once, in a fixed order, every parameter that is to be estimated; `verbose` prints a
// progress line for each. c_lnL must be current or unset, and is left so. The sides are left stale.
void Optimiz_All_Free_Param(Tree* tree, bool verbose);

constexpr int MAX_OPTIMISATION_ROUNDS = 100;

// Optimises lengths and parameters in turn until the log-likelihood settles, or for n_rounds.
// Needs nothing to be current, and leaves only c_lnL so.
void Round_Optimize(Tree* tree, int n_rounds);

// The same, for callers that also pass the tree's alignment.
inline void Round_Optimize(Tree* tree, const Cseq*, int n_rounds) {
  Round_Optimize(tree, n_rounds);
}

// Round_Optimize if anything is to be estimated, else just Lk.
void Fit_Fixed_Topology(Tree* tree);
