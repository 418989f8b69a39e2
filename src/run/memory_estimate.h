// Telling the user how much memory an analysis will take.
#pragma once

#include "core/tree/tree.h"

// Prints the memory that a run on a prepared tree will hold at its peak: all its sides computed,
// the spare sides of a search, the distances that the tree was built from and the bipartitions
// of a bootstrap. Unless quiet, asks before going on with a large estimate.
void Check_Memory_Amount(const Tree* tree);
