// Making, lending and releasing the arrays that the likelihood works in. Their sizes follow the
// tree's model and alignment, and double_tip_lk, none of which may change while they live.
#pragma once

#include "core/tree/tree.h"

// Gives a connected tree all its likelihood arrays and NNI records, and fills the tips.
// Sequence j must belong to tip j.
void Make_Tree_4_Lk(Tree* tree);
void Free_Tree_Lk(Tree* tree);

// The first, for callers that also pass the tree's own alignment and number of sites.
inline void Make_Tree_4_Lk(Tree* tree, const Cseq*, int) { Make_Tree_4_Lk(tree); }

// The arrays of one edge, whose ends must be set, from the memory that Make_Tree_4_Lk gave the
// tree. Also saves its length.
void Make_Edge_Lk(Edge* edge, const Tree* tree);

// Also releases the edge's NNI record.
void Free_Edge_Lk(Edge* edge);
void Free_Partial_Lk(Stamped<double>*& partials);

// The first, for callers that also pass the tree.
inline void Free_Edge_Lk(const Tree*, Edge* edge) { Free_Edge_Lk(edge); }

// Make_Edge_Lk on the edge between a and d, and on every edge beyond d.
void Make_All_Edges_Lk(const Node* a, const Node* d, const Tree* tree);

// Nodes hold no likelihood arrays.
inline void Make_Node_Lk(Node*) {}
inline void Free_Node_Lk(Node*) {}

// Lends the arrays of `full` to a tree of the same size, which must then fill its tips and is
// released with Free_Tree alone. Computing on either tree overwrites what the other holds.
void Share_Lk_Struct(const Tree* full, Tree* replicate);
