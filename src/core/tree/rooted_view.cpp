/*
 * Lays a root over an edge without changing the links of the nodes at its ends, which remain
 * neighbours of each other. Walks from the root are therefore given the root edge as well.
 * Ancestors and distances from the root are stored on the nodes, and Dist_To_Root relies on the
 * two branch lengths that Update_Root_Pos sets.
 */
#include "core/tree/rooted_view.h"

#include <cmath>

#include "core/base/console.h"
#include "core/tree/construction.h"
#include "core/tree/subtree_walk.h"

constexpr double ROOT_POS_UNSET = -1.0;
constexpr double ROOT_POS_MIDDLE = 0.5;
constexpr double ROOT_POS_ON_NODE = 1e-6;  // any nearer, and the root sits on the left end

static double Root_Share(const Tree* tree) {
  return tree->root_pos > ROOT_POS_UNSET ? tree->root_pos : ROOT_POS_MIDDLE;
}

void Add_Root(Edge* edge, Tree* tree) {
  Tazro_Printf("\n. Add root on edge %d left = %d right = %d", edge->num, edge->left->num,
               edge->rght->num);
  // A root node that exists is used again, so the root can be moved to another edge.
  if (!tree->root_node) tree->root_node = Make_Node_Light(Node_Count(tree->n_taxa));
  Node* root = tree->root_node;
  root->tax = TAX_INTERNAL;
  root->v = {edge->left, edge->rght, nullptr};
  root->b = {edge, edge, nullptr};
  tree->root_edge = edge;

  tree->root_pos = Root_Share(tree);
  if (std::abs(tree->root_pos) < ROOT_POS_ON_NODE) {
    Tazro_Printf("\n. WARNING: you put the root at a weird position...");
  }
  Update_Root_Pos(tree);
  for (Node* child : Root_Children(tree)) Update_Ancestors(root, child, tree);
}

void Remove_Root(Tree* tree) {
  tree->root_edge = nullptr;
  if (!tree->root_node) return;
  // Cleared before the root is freed, since the ancestor of its two children is the root itself.
  for (Node* node : tree->nodes) node->ancestor = nullptr;
  Free_Node(tree->root_node);
  tree->root_node = nullptr;
}

void Update_Root_Pos(Tree* tree) {
  // With a share of 0.25, an edge of length 0.8 is divided into 0.2 on the left and 0.6 on the
  // right.
  const double share = Root_Share(tree);
  tree->root_node->branch_len[0] = share * tree->root_edge->length;
  tree->root_node->branch_len[1] = (1.0 - share) * tree->root_edge->length;
}

void Update_Ancestors(Node* a, Node* d, const Tree* tree) {
  d->ancestor = a;
  Pre_Order_Steps(
      a, d, [](Node* from, Node* to) { to->ancestor = from; }, tree->root_edge);
}

void Dist_To_Root(Tree* tree) {
  const Node* root = tree->root_node;
  for (Node* child : Root_Children(tree)) {
    // Each child lies only part of the root edge away, so its distance is set here, and the null
    // edge below keeps it from being overwritten.
    child->root_dist = root->branch_len[Slot_Of(root, child)];
    Dist_To_Root_Pre(root, child, nullptr, tree);
  }
}

void Dist_To_Root_Pre(const Node* a, Node* d, const Edge* edge, const Tree* tree) {
  // Without an edge, the distance of `d` must be set beforehand, for all those beyond it add to
  // it.
  if (edge) d->root_dist = a->root_dist + edge->length;
  Pre_Order_Steps(
      a, d,
      [](const Node* from, Node* to) {
        to->root_dist = from->root_dist + Edge_Between(from, to)->length;
      },
      tree->root_edge);
}
