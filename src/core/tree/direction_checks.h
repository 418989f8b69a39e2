// Checks of the directions of a tree, for debugging.
#pragma once

#include "core/tree/tree.h"

// Ends with an internal error at the first edge whose slots are not in the order of Update_Dirs.
void Check_Dirs(const Tree* tree);

// Follows the direction table from `a` to `d`, printing a line for each node on the way.
void Check_Path(const Node* a, const Node* d, const Tree* tree);

// The same, with a first node that is not read.
inline void Check_Path(const Node*, const Node* a, const Node* d, const Tree* tree) {
  Check_Path(a, d, tree);
}
