// Optimising several edges, one after the other.
#pragma once

#include "core/tree/tree.h"

// Optimises the edge between a and d, then every edge beyond d, depth first. Needs c_lnL, both
// sides of that edge and the far side of the others to be current; afterwards c_lnL is.
void Optimize_Br_Len_Serie(const Node* a, Node* d, Tree* tree);

// The same, for callers that also pass the edge between a and d and the tree's alignment.
inline void Optimize_Br_Len_Serie(const Node* a, Node* d, const Edge*, Tree* tree, const Cseq*) {
  Optimize_Br_Len_Serie(a, d, tree);
}

// The pass over the whole tree, from one of its tips. Needs nothing to be current; returns c_lnL.
double Optimize_All_Lengths(Tree* tree, int first_tip = 0);

// A search fits the parameters and picks its first moves on the lengths that it is given. Lengths
// that no data can have, as those of a dated tree, would lead both astray for good. So a user tree
// that is to be searched gets passes of Optimize_All_Lengths first if an edge is saturated, or the
// path between its two closest tips; no other does.
void Fit_Overlong_User_Tree(Tree* tree);

// Finds the best length of each edge to a tip, the others being as they are, and leaves it in the
// edge's NNI record. The tree does not change. Needs all sides to be current.
void Optimiz_Ext_Br(Tree* tree);

// Fast_Br_Len on the three edges of a node, whose far sides must be current. Returns c_lnL, or
// LNL_UNSET at a tip. Afterwards the three sides at the node are current too.
double Triple_Dist(Node* node, Tree* tree, bool approx);

// Remembers every length, and the parameters of the model, in their saved_ fields.
void Fix_All(Tree* tree);
