// Making, lending and releasing the arrays that parsimony works in.
#pragma once

#include "core/tree/tree.h"

// Gives a connected tree all its parsimony arrays and fills the tips.
// Sequence j must belong to tip j.
void Make_Tree_4_Pars(Tree* tree);
void Free_Tree_Pars(Tree* tree);

// The weighted costs are made only when g_pars is set.
void Make_Edge_Pars(Edge* edge, Tree* tree);
void Free_Edge_Pars(Edge* edge);

// Fill the side of every tip from its sequence: its Fitch sets, and its weighted costs if any.
void Init_Ui_Tips(Tree* tree);
void Init_P_Pars_Tips(Tree* tree);

// Lends the arrays of `full` to a tree of the same size, which must then fill its tips and is
// released with Free_Tree alone.
void Share_Pars_Struct(const Tree* full, Tree* replicate);
