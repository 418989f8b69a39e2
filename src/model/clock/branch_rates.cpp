/*
 * Scores an edge once for each rate class, turns the scores and the prior weights into
 * probabilities, and holds each edge in its most probable class for one scoring of the tree. The
 * rate is passed through the tree's shared edge_rate, so it is set back to neutral afterwards.
 */
#include "model/clock/branch_rates.h"

#include <algorithm>
#include <cmath>

#include "core/base/fatal.h"
#include "core/tree/lengths.h"
#include "model/clock/rates.h"
#include "model/likelihood/likelihood.h"
#include "numeric/matrices.h"

constexpr double PROBABILITY_SLACK = 0.001;

static std::vector<double> Lk_By_Class(Edge* edge, Tree* tree) {
  double& edge_rate = tree->rates->edge_rate[edge->num];
  std::vector<double> lnL;
  for (double rate : tree->mod->branch_rr) {
    edge_rate = rate;
    lnL.push_back(Lk_At_Given_Edge(edge, tree));
  }
  edge_rate = NEUTRAL_RATE;
  return lnL;
}

std::vector<double> Post_Prob_Rates_At_Given_Edge(Edge* edge, Tree* tree) {
  const std::vector<double> lnL = Lk_By_Class(edge, tree);
  std::vector<double> probs = tree->mod->branch_rr_prob;
  // Relative to the best, since the likelihoods themselves would underflow.
  for (size_t r = 0; r < probs.size(); ++r) probs[r] *= std::exp(lnL[r] - std::ranges::max(lnL));
  Divide_Cells(probs, Get_Sum_Of_Cells(probs));
  // Written as a negated test so that a sum that is NaN fails too.
  if (!(std::abs(Get_Sum_Of_Cells(probs) - 1) <= PROBABILITY_SLACK)) Internal_Error({"lk", 1442});
  return probs;
}

double Lk_With_MAP_Branch_Rates(Tree* tree) {
  std::vector<double>& edge_rate = tree->rates->edge_rate;
  // The edge-by-edge scoring below needs both sides of each edge to be current.
  Lk_With_All_Sides(tree);
  Record_Br_Len(tree);
  for (Edge* edge : Edges(tree)) {
    const std::vector<double> probs = Post_Prob_Rates_At_Given_Edge(edge, tree);
    // Among equal probabilities the first class wins.
    edge_rate[edge->num] = tree->mod->branch_rr[std::ranges::max_element(probs) - probs.begin()];
  }
  Lk(tree);
  std::ranges::fill(edge_rate, NEUTRAL_RATE);
  return tree->c_lnL;
}
