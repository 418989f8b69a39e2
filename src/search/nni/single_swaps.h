// Interchanges made one at a time. No option leads here, and neither routine updates any side.
#pragma once

#include "core/tree/tree.h"

// Makes the stored swap with the best score, if that is a gain. True if it made one.
// Needs the direction table as it was when the edges were tested.
bool Make_Best_Swap(Tree* tree);

// Makes `count` interchanges at random. Needs at least four taxa.
void Random_NNI(int count, Tree* tree);
