// Both searches from the same start, keeping the better result.
#pragma once

#include "core/tree/tree.h"

// Leaves the winning topology, lengths and parameters in the tree and its model, and c_lnL current.
// From a random start, only the SPR search is run.
void Best_Of_NNI_And_SPR(Tree* tree);
