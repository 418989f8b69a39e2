// The parsimony score of a tree: Fitch's count of changes or, with g_pars set, their weighted cost.
// Its arrays follow the same rules as those of the likelihood, stamps included. Every routine that
// scores the tree leaves the result in c_pars, and that of each pattern in pattern_pars.
#pragma once

#include "core/tree/tree.h"

// Makes current the side of every edge that lies away from tip 0 and, with two_pass set, the other.
int Pars(Tree* tree);

// Needs both sides of the edge to be current.
int Pars_At_Given_Edge(Edge* edge, Tree* tree);

// First recomputes both sides of an internal edge.
int Update_Pars_At_Given_Edge(Edge* edge, Tree* tree);

// Recomputes the side of `edge` that holds the internal node `node`.
// Needs the far sides of the node's two other edges to be current.
void Update_P_Pars(Tree* tree, Edge* edge, Node* node);

// The same walks as Post_Order_Lk and Pre_Order_Lk.
void Post_Order_Pars(const Node* parent, Node* node, Tree* tree);
void Pre_Order_Pars(const Node* parent, Node* node, Tree* tree);
