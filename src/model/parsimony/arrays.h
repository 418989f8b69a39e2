// Making, lending and releasing the arrays that parsimony works in.
#pragma once

#include <cstddef>

#include "core/tree/tree.h"

// Gives a connected tree all its parsimony arrays and fills the tips.
// Sequence j must belong to tip j.
void Make_Tree_4_Pars(Tree* tree);
void Free_Tree_Pars(Tree* tree);

// The first, for callers that also pass the tree's own alignment and number of sites.
inline void Make_Tree_4_Pars(Tree* tree, const Cseq*, int) { Make_Tree_4_Pars(tree); }

// The weighted costs are made only when g_pars is set.
void Make_Edge_Pars(Edge* edge, Tree* tree);
void Free_Edge_Pars(Edge* edge);

// The same, for callers that also pass the tree.
inline void Free_Edge_Pars(Edge* edge, const Tree*) { Free_Edge_Pars(edge); }

// The bytes that the arrays of one side take in the tree's arena.
size_t Pars_Bytes_Of_A_Side(const Tree* tree);

// Fill the side of every tip from its sequence: its Fitch sets, and its weighted costs if any.
void Init_Ui_Tips(Tree* tree);
void Init_P_Pars_Tips(Tree* tree);

// Lends the arrays of `full` to a tree of the same size, which must then fill its tips and is
// released with Free_Tree alone.
void Share_Pars_Struct(const Tree* full, Tree* replicate);
