// The search by simultaneous interchanges. A round tests every edge by itself, then makes most of
// the winning interchanges at once and moves all lengths most of the way to their own optima.
// Should that lose likelihood, it takes part of the round back.
#pragma once

#include <span>

#include "core/base/fatal.h"
#include "core/tree/tree.h"
#include "search/nni/stored_swaps.h"

constexpr int NNI_ROUNDS = 10;  // between two optimisations of the model

// The whole search: rounds and model parameters in turn, then the five-branch checks.
// Leaves everything current.
void Simu_Loop(Tree* tree);

// At most n_rounds rounds. Returns the interchanges made by the last, and leaves everything
// current.
int Simu(Tree* tree, int n_rounds);

// Moves every length that fraction of the way from its saved_length to the len0 of its record.
void Update_Bl(Tree* tree, double fraction);

// Retreats toward the saved lengths and the earlier topology until the log-likelihood is back at
// `before`. Leaves c_lnL current.
Retreat Mov_Backward_Topo_Bl(Tree* tree, std::span<Edge* const> applied, double before);

// The same for the first n edges applied.
inline Retreat Mov_Backward_Topo_Bl(Tree* tree, std::span<Edge* const> applied, int n,
                                    double before) {
  return Mov_Backward_Topo_Bl(tree, applied.first(n), before);
}

// Fails with `code` when the tree carries supports, which a search would make wrong.
void Require_Unlocked_Topology(const Tree* tree, ErrorCode code);
