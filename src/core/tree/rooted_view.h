// A root laid over one edge of the unrooted tree, for drawing and for clocks.
//
// The root holds the two ends of root_edge in its slots 0 (left) and 1 (rght), and the two parts of
// the edge in its branch_len. The ends do not hold the root: the tree itself is unchanged.
#pragma once

#include "core/tree/tree.h"

// The two ends of the root edge.
inline std::span<Node* const> Root_Children(const Tree* tree) {
  return std::span(tree->root_node->v).first(2);
}

// Calls visit(child), in slot order, for the neighbours of an internal node other than `parent` and
// the one across the root edge. A tip has no children.
template <typename Visit>
void For_Each_Child(const Node* parent, const Node* node, const Tree* tree, const Visit& visit) {
  if (Is_Tip(node)) return;
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    if (node->v[slot] != parent && node->b[slot] != tree->root_edge) visit(node->v[slot]);
  }
}

// Says so, puts the root on `edge` at root_pos (made 0.5 if unset), and sets every ancestor.
void Add_Root(Edge* edge, Tree* tree);

// Releases the root, if there is one, and clears the ancestors.
void Remove_Root(Tree* tree);

// Divides the present length of the root edge at root_pos.
void Update_Root_Pos(Tree* tree);

// Makes `a` the ancestor of `d`, and sets the ancestors beyond `d`.
void Update_Ancestors(Node* a, Node* d, const Tree* tree);

// Sets root_dist of every node.
void Dist_To_Root(Tree* tree);

// The same, for callers that also pass the root, which the tree holds.
inline void Dist_To_Root(const Node*, Tree* tree) { Dist_To_Root(tree); }

// Sets root_dist beyond `d`; that of `d` too when `edge`, which leads to it from `a`, is not null.
void Dist_To_Root_Pre(const Node* a, Node* d, const Edge* edge, const Tree* tree);
