// The quick test of the interchanges at one edge, in which only that edge's length is refitted.
#pragma once

#include "core/tree/tree.h"

// Fills the NNI record of an internal edge. Needs c_lnL and the four sides beyond the edge to be
// current. The tree stays as it was, unless `do_swap` is set and an interchange is better: then
// that is made, and everything is brought up to date.
void NNI(Tree* tree, Edge* edge, bool do_swap);
