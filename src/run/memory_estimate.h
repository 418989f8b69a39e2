// Telling the user how much memory an analysis will take.
#pragma once

#include "core/tree/tree.h"

// Prints the memory that a run on a prepared tree will hold at its peak, in the phase that holds
// most: the distances that fit the lengths of a user tree, the analysis of the start with the
// sides that it computes and the distances that it was built from, or the supports. Unless quiet,
// asks before going on with a large estimate.
void Check_Memory_Amount(const Tree* tree);
