// Telling the user how much memory an analysis will take.
#pragma once

#include "core/tree/tree.h"

// Prints the estimate for a prepared tree. Unless quiet, asks before going on with a large one.
void Check_Memory_Amount(const Tree* tree);
