// Simultaneous interchanges judged by parsimony. No option leads here.
#pragma once

#include <span>

#include "core/tree/tree.h"
#include "search/nni/stored_swaps.h"

// Enters the score and the best swap in the NNI record of an internal edge, and leaves the tree as
// it was. Needs c_pars and the four sides beyond the edge to be current.
void NNI_Pars(Tree* tree, Edge* edge);

// Rounds until the score stops changing, or for n_rounds.
void Simu_Pars(Tree* tree, int n_rounds);

// Undoes swaps until the score is back at `before`. Leaves c_pars current.
Retreat Mov_Backward_Topo_Pars(Tree* tree, std::span<Edge* const> applied, int before);

// The same for the first n edges applied, with the score before them first.
inline Retreat Mov_Backward_Topo_Pars(Tree* tree, int before, std::span<Edge* const> applied,
                                      int n) {
  return Mov_Backward_Topo_Pars(tree, applied.first(n), before);
}
