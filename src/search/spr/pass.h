// Passes that prune every subtree in turn, and move it at once if it has a better place.
// With pars_only_spr, parsimony alone decides and no likelihood side is kept current.
#pragma once

#include "core/tree/tree.h"

// At most n_cycles passes, each followed by a refit of all lengths, until one gains nothing.
// Leaves the moves of the last in n_spr_accepted.
void Speed_Spr(Tree* tree, int n_cycles);

// One pass. Needs everything to be current, search_best_lnL and search_best_pars included, and
// leaves it so.
void Spr(Tree* tree);

// The same for the one subtree on the far side of `edge` from its end `link`.
// Needs the move list to be empty, and leaves it so.
void Spr_Subtree(Edge* edge, Node* link, Tree* tree);
