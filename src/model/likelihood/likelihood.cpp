/*
 * Scores a tree by deriving the model, computing sides from the tips inward, and summing at one
 * edge. The order matters: sides depend on the model, and each sum on both sides of its edge.
 */
#include "model/likelihood/likelihood.h"

#include <cmath>

#include "model/likelihood/edge_sum.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/site_lk.h"
#include "model/likelihood/tips.h"
#include "model/substitution/parameters.h"

void Lk(Tree* tree) {
  Edge* edge = Scoring_Edge(tree);
  Lk_From_Tip(tree, 0);
  Fill_Site_Lk(edge, tree);
  // Runs last, since the sides facing tip 0 are built from those that the first pass made.
  if (tree->two_pass) Pre_Order_Lk(edge->rght, edge->left, tree);
}

double Return_Lk(Tree* tree) {
  Lk(tree);
  return tree->c_lnL;
}

double Lk_With_All_Sides(Tree* tree) {
  tree->two_pass = true;
  return Return_Lk(tree);
}

double Lk_From_Tip(Tree* tree, int tip) {
  const Node* start = tree->nodes[tip];
  Begin_Evaluation(tree);
  Post_Order_Lk(start, start->v[0], tree);
  return Lk_At_Given_Edge(start->b[0], tree);
}

double Lk_At_Given_Edge(Edge* edge, Tree* tree) {
  ++tree->n_edge_lk_calls;
  return tree->c_lnL = Score_Terms(Class_Terms_At(edge, tree), tree);
}

double Update_Lk_At_Given_Edge(Edge* edge, Tree* tree) {
  return Update_Lk_At_Given_Edge_Excluding(edge, tree, nullptr);
}

double Update_Lk_At_Given_Edge_Excluding(Edge* edge, Tree* tree, const Node* excluded) {
  for (Node* end : {edge->left, edge->rght}) {
    // A tip's side is fixed data, so there is nothing to recompute.
    if (!Is_Tip(end) && end != excluded) Update_P_Lk(tree, edge, end);
  }
  return Lk_At_Given_Edge(edge, tree);
}

void Unconstraint_Lk(Tree* tree) {
  const double n_sites = tree->cseq->n_sites;
  tree->unconstrained_lnL = 0;
  for (double weight : tree->cseq->weights) {
    // Empty patterns are skipped, because 0 * log(0) is not a number. Weights 3 and 1 over 4 sites
    // give 3 ln 0.75 + ln 0.25, about -2.25.
    if (weight > 0) tree->unconstrained_lnL += weight * std::log(weight / n_sites);
  }
}

void Begin_Evaluation(Tree* tree) {
  ++tree->n_lk_calls;
  Set_Model_Parameters(tree->mod);
  // Resampled weights are noticed here by comparison with the workspace's, and the tips are then
  // filled anew.
  if (tree->cseq->weights != tree->lk_workspace->pattern_weights) Init_P_Lk_Tips(tree);
}
