// Refreshing and scoring outward from one edge. No search needs these; they serve in checking one.
#pragma once

#include "core/tree/tree.h"

// Update_P_Lk, but nothing at a tip.
void Get_All_Partial_Lk_Scale(Tree* tree, Edge* edge, Node* node);

// The same, with a spare argument that it does not read.
inline void Get_All_Partial_Lk_Scale(Tree* tree, Edge* edge, const void*, Node* node) {
  Get_All_Partial_Lk_Scale(tree, edge, node);
}

// Makes current the side that holds `a`, on its edge to `d` and on every edge beyond d.
// Needs the sides that lie away from `a` to be current.
void Update_SubTree_Partial_Lk(Edge* edge, Node* a, Node* d, Tree* tree);

// Makes current every side that holds `edge`, and scores the tree there.
// Needs the two sides of the edge to be current, and the far side of every other edge.
double Update_All_Partial_Lk(Edge* edge, Tree* tree);

// Prints the log-likelihood at the edge between a and d, and at every edge beyond d.
void Print_Lk_Given_Edge_Recurr(const Node* a, const Node* d, Edge* edge, Tree* tree);
