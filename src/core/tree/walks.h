// Small walks over the subtree of `d` seen from its neighbour `a`, all in slot order.
#pragma once

#include <vector>

#include "core/tree/tree.h"

// True when `target` is an internal node of the subtree. Tips are never found.
bool Found_In_Subtree(const Node* a, const Node* d, const Node* target);

// The same, setting `found` to 1 when it is, and leaving it alone when it is not, for callers that
// also pass the tree.
inline void Found_In_Subtree(const Node* a, const Node* d, const Node* target, int* found,
                             const Tree*) {
  if (Found_In_Subtree(a, d, target)) *found = 1;
}

// The number of tips.
int Get_Subtree_Size(const Node* a, const Node* d);

// Numbers the edges from a - d onward, each before those beyond it, starting at `next`, and moves
// them to those places in the tree's edges. Numbers and places agree once all have been reached.
void Reassign_Edge_Nums(const Node* a, const Node* d, int& next, Tree* tree);

// Numbers the internal nodes likewise from `next_inner`, and `a`, if it is a tip, from `next_tip`.
// Each exchanges its number and its place with the node that had them.
void Reassign_Node_Nums(Node* a, Node* d, int& next_tip, int& next_inner, Tree* tree);

// The same two, with the counters where the pointers say.
inline void Reassign_Edge_Nums(const Node* a, const Node* d, int* next, Tree* tree) {
  Reassign_Edge_Nums(a, d, *next, tree);
}
inline void Reassign_Node_Nums(Node* a, Node* d, int* next_tip, int* next_inner, Tree* tree) {
  Reassign_Node_Nums(a, d, *next_tip, *next_inner, tree);
}

// Collapses an internal edge shorter than `threshold` to length 0; marks any other as not
// collapsed.
void Detect_Polytomies(Edge* edge, double threshold);

// Appends the nodes that border the polytomy around `d`: the first on every way from it that is
// reached by an edge that is not collapsed.
void Get_List_Of_Nodes_In_Polytomy(const Node* a, const Node* d, std::vector<Node*>& border);

// The same into the array `border` after its first `count` entries, counting them in `count`.
inline void Get_List_Of_Nodes_In_Polytomy(const Node* a, const Node* d, Node** border, int* count) {
  std::vector<Node*> found;
  Get_List_Of_Nodes_In_Polytomy(a, d, found);
  for (Node* node : found) border[(*count)++] = node;
}

// Releases the nodes and edges beyond `d`, leaving null entries in the tree and in the slots of
// `d`.
void Free_SubTree(const Node* a, Node* d, Tree* tree);
