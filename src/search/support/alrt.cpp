/*
 * Tests each internal edge against its two interchanges and turns the gap in log-likelihood into a
 * support. NNI_Neigh_BL must run on an edge before Compute_Likelihood_Ratio_Test, which reads the
 * three log-likelihoods recorded there. The statistic is then reported as it is, or converted
 * through the chi-square table, the SH test or the smaller of the two, as alrt_kind asks.
 */
#include "search/support/alrt.h"

#include <algorithm>
#include <cmath>

#include "model/likelihood/likelihood.h"
#include "search/nni/five_branches.h"
#include "search/nni/quartet.h"
#include "search/start/prepared_tree.h"
#include "search/support/site_resampling.h"

constexpr double NO_STATISTIC = -1;

// The chi-square distribution with one degree of freedom.
struct Quantile {
  double statistic, probability;
};
constexpr Quantile CHI_SQUARE[] = {
    {3.93e-7, 0.0005}, {1.57e-6, 0.001}, {3.93e-5, 0.005}, {1.57e-4, 0.01}, {9.82e-4, 0.025},
    {0.00393, 0.05},   {0.0158, 0.1},    {0.0642, 0.2},    {0.148, 0.3},    {0.275, 0.4},
    {0.455, 0.5},      {0.708, 0.6},     {1.074, 0.7},     {1.642, 0.8},    {2.706, 0.9},
    {3.841, 0.95},     {5.024, 0.975},   {6.635, 0.99},    {7.879, 0.995},  {10.828, 0.999},
    {12.116, 0.9995}};
constexpr double PROBABILITY_BELOW_THE_TABLE = 0.0001;
constexpr double PROBABILITY_ABOVE_THE_TABLE = 0.9999;

static double Chi_Square_Probability(double statistic) {
  // The search relies on the table rising by statistic. A value of 3 falls between 2.706 and
  // 3.841, about 0.26 of the way, which gives 0.9 + 0.26 * 0.05 = 0.913. Below the first row the
  // result is 0.0001, and from 12.116 on it is 0.9999.
  const Quantile* above = std::ranges::upper_bound(CHI_SQUARE, statistic, {}, &Quantile::statistic);
  if (above == std::begin(CHI_SQUARE)) return PROBABILITY_BELOW_THE_TABLE;
  if (above == std::end(CHI_SQUARE)) return PROBABILITY_ABOVE_THE_TABLE;
  const Quantile* below = above - 1;
  return std::lerp(below->probability, above->probability,
                   (statistic - below->statistic) / (above->statistic - below->statistic));
}

static double Support_Of(double statistic, const Tree* tree) {
  switch (tree->options->alrt_kind) {
    case ALRT_STAT: return statistic;
    case ALRT_CHI2: return Statistics_To_Probabilities(statistic);
    case ALRT_MIN_SH_CHI2:
      return std::min(Statistics_To_SH(tree), Statistics_To_Probabilities(statistic));
    default: return Statistics_To_SH(tree);
  }
}

std::string aLRT_From_String(std::string_view newick, Cseq* cseq, Model* mod, Input* io) {
  Tree* tree = Prepared_Tree_From(newick, cseq, mod, io);
  aLRT(tree);
  return Write_And_Free_Tree(tree);
}

void aLRT(Tree* tree) {
  tree->write_support = true;
  Lk_With_All_Sides(tree);
  for (Edge* edge : Edges(tree)) {
    // An edge that ends in a tip has no interchanges to test.
    if (!Is_Internal(edge)) continue;
    NNI_Neigh_BL(edge, tree, true);
    Compute_Likelihood_Ratio_Test(edge, tree);
  }
  tree->topo_locked = true;
}

void Compute_Likelihood_Ratio_Test(Edge* edge, const Tree* tree) {
  const ConfigValues lnL = Recorded_Log_Likelihoods(edge);
  const NniConfig best = Strictly_Best(lnL);
  if (best == NNI_CONF_KEEP) {
    // Log-likelihoods of -1000, -1002 and -1005 give 2 * 2 = 4; the better alternative alone
    // decides.
    edge->alrt_stat = 2 * (lnL[0] - std::max(lnL[1], lnL[2]));
    edge->support = Support_Of(edge->alrt_stat, tree);
  } else {
    // N_NNI_CONFIGS means that no configuration is strictly best. Such a tie gets -1, while an
    // edge beaten by an interchange gets 0, or -1 when the raw statistic is asked for. Support is
    // 0 in each case.
    const bool beaten = best != N_NNI_CONFIGS;
    edge->alrt_stat = beaten && tree->options->alrt_kind > ALRT_STAT ? 0 : NO_STATISTIC;
    edge->support = 0;
  }
}

// Without a branch the statistic is 0 half the time and chi-square otherwise, and the one observed
// is the best of three topologies.
double Statistics_To_Probabilities(double statistic) {
  // A statistic of 0 gives about 0.5 cubed, or 0.125, the lowest value returned here. A statistic
  // of 4 gives about 0.977 cubed, or 0.93.
  const double mixture = (1 + Chi_Square_Probability(statistic)) / 2;
  return mixture * mixture * mixture;
}
