// A random topology, for the random starts.
#pragma once

#include "core/tree/tree.h"

// Says so, and reconnects the tree by joining subtrees drawn at random. The edges take the lengths
// left in the nodes' branch_len; their directions and the direction table are brought up to date.
// Call it before the edges get their likelihood and parsimony arrays.
void Random_Tree(Tree* tree);
