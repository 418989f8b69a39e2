// Making the likelihood arrays of edge sides current.
//
// Every routine reads the lengths as they stand and refreshes the transition matrices that it
// needs. A side that already holds the result of the same inputs is recognised by its stamp and
// left alone, so a pass costs little more than the sides that have really changed.
#pragma once

#include <span>

#include "core/tree/tree.h"

// Recomputes the side of `edge` that holds the internal node `node`.
// Needs the far sides of the node's two other edges to be current.
void Update_P_Lk(Tree* tree, Edge* edge, Node* node);

// Makes current the side at `node` of its edge to `parent`, and every side that feeds it.
void Post_Order_Lk(const Node* parent, Node* node, Tree* tree);

// Makes current, on every edge beyond `node`, the side that holds `parent`. Needs that side of the
// edge between the two to be current, and the far side of every edge beyond.
void Pre_Order_Lk(const Node* parent, Node* node, Tree* tree);

// Recomputes in turn the side at each node of the path on its edge to the next node.
void Update_P_Lk_Along_A_Path(std::span<Node* const> path, Tree* tree);

// The same along the first n nodes of the path.
inline void Update_P_Lk_Along_A_Path(std::span<Node* const> path, int n, Tree* tree) {
  Update_P_Lk_Along_A_Path(path.first(n), tree);
}
