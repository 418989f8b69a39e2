// Parsimony of single patterns. No search needs these; they serve in checking one.
#pragma once

#include "core/tree/tree.h"

// Update_P_Pars, but nothing at a tip.
void Get_All_Partial_Pars(Tree* tree, Edge* edge, Node* node);

// The same, with a spare argument that it does not read.
inline void Get_All_Partial_Pars(Tree* tree, Edge* edge, const void*, Node* node) {
  Get_All_Partial_Pars(tree, edge, node);
}

// The score of cur_pattern at the given edge, or at that of tip 0. Both sides must be current.
// They refresh pattern_pars and leave c_pars alone.
int Pars_Core(Edge* edge, Tree* tree);
int Site_Pars(Tree* tree);

// Whether some pattern needs a Fitch step on the edge; prints the first that does. Sets two_pass.
bool One_Pars_Step(Edge* edge, Tree* tree);
