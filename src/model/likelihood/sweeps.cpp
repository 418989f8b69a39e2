/*
 * Refreshes sides outward from one edge by means of the updates in partials.cpp, and scores or
 * prints the likelihood at the edges.
 */
#include "model/likelihood/sweeps.h"

#include "core/base/console.h"
#include "core/tree/subtree_walk.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"

void Get_All_Partial_Lk_Scale(Tree* tree, Edge* edge, Node* node) {
  // A tip has no two branches to join; its side is filled from its sequence.
  if (!Is_Tip(node)) Update_P_Lk(tree, edge, node);
}

void Update_SubTree_Partial_Lk(Edge* edge, Node* a, Node* d, Tree* tree) {
  Get_All_Partial_Lk_Scale(tree, edge, a);
  Pre_Order_Lk(a, d, tree);
}

double Update_All_Partial_Lk(Edge* edge, Tree* tree) {
  // Each pass starts from the side at the opposite end of the edge, which neither pass writes, so
  // their order is free.
  Pre_Order_Lk(edge->rght, edge->left, tree);
  Pre_Order_Lk(edge->left, edge->rght, tree);
  return Lk_At_Given_Edge(edge, tree);
}

static void Print_Lk_Given_Edge(Edge* edge, Tree* tree) {
  Tazro_Printf("\n___ Edge %3d (left=%3d rght=%3d) lnL=%f", edge->num, edge->left->num,
               edge->rght->num, Lk_At_Given_Edge(edge, tree));
}

void Print_Lk_Given_Edge_Recurr(const Node* a, const Node* d, Edge* edge, Tree* tree) {
  Print_Lk_Given_Edge(edge, tree);
  Pre_Order_Steps(a, d, [&](const Node* from, const Node* to) {
    Print_Lk_Given_Edge(Edge_Between(from, to), tree);
  });
}
