// Scoring cheaply every place where one subtree could be regrafted: by parsimony or, with
// lk_scored_regrafts, by the likelihood with unfitted lengths. The walk outward from the prune
// point refreshes one side at each step, so no place needs a pass over the tree.
#pragma once

#include "core/tree/tree.h"

// Offers to the move list every regraft, within the depth window, of the subtree on the far side of
// `edge` from its internal end `link`. Counts them in n_spr_tested.
//
// Needs all sides of the kind in use to be current, and leaves them so, with the same topology and
// lengths. Of the other kind, the sides at `link` are left stale.
void Test_All_Spr_Targets(Edge* edge, Node* link, Tree* tree);

// A subtree that has been pruned.
struct PrunedSubtree {
  Edge* edge;
  Node* link;
  Edge* residual;
  bool place_found = false;  // one beats the best tree so far, so the walk need go no deeper
};

// Tests the edges at `node` that lead away from `from`, and those beyond them.
void Test_One_Spr_Target_Recur(const Node* from, Node* node, PrunedSubtree& subtree, Tree* tree);

// The same, for a subtree given field by field, with *stop for place_found: read on entry, and set
// when the walk finds such a place.
inline void Test_One_Spr_Target_Recur(const Node* from, Node* node, Edge* edge, Node* link,
                                      Edge* residual, bool* stop, Tree* tree) {
  PrunedSubtree subtree{edge, link, residual, *stop};
  Test_One_Spr_Target_Recur(from, node, subtree, tree);
  *stop = subtree.place_found;
}

// Tests one edge, whose sides must be current. Returns the log-likelihood, if that is in use.
double Test_One_Spr_Target(Edge* target, const PrunedSubtree& subtree, Tree* tree);

// The same, for a subtree given field by field.
inline double Test_One_Spr_Target(Edge* target, Edge* edge, Node* link, Edge* residual,
                                  Tree* tree) {
  return Test_One_Spr_Target(target, {edge, link, residual}, tree);
}

// After the subtree has been put back: makes current the sides at `link`, and on the rest of the
// tree those that hold the subtree.
void Repair_Lk_Sides(Node* link, const Node* subtree_root, Tree* tree);
