/*
 * Turns the direction slots of an edge into four named neighbours and moves between their
 * arrangements by exchanging v2 with v3 or v4. The recording functions then rank three values and
 * store the outcome, with the swap that leads to it, in the edge's NNI record.
 */
#include "search/nni/quartet.h"

#include <algorithm>
#include <cmath>

#include "core/tree/edits.h"

static Node* Partner_Of_V2(const Quartet& quartet, NniConfig config) {
  // Every other value yields v4, so callers must rule out NNI_CONF_KEEP first.
  return config == NNI_CONF_V2_V3 ? quartet.v3 : quartet.v4;
}

Quartet Quartet_At(Edge* edge, ErrorCode disorder) {
  const Quartet quartet = {edge, edge->left->v[edge->dir_v1], edge->left->v[edge->dir_v2],
                           edge->rght->v[edge->dir_v3], edge->rght->v[edge->dir_v4]};
  if (quartet.v1->num < quartet.v2->num || quartet.v3->num < quartet.v4->num) {
    Internal_Error(disorder);
  }
  return quartet;
}

void Enter_Config(const Quartet& quartet, NniConfig config) {
  if (config == NNI_CONF_KEEP) return;
  Swap(quartet.v2, quartet.edge->left, quartet.edge->rght, Partner_Of_V2(quartet, config));
}

void Leave_Config(const Quartet& quartet, NniConfig config) {
  if (config == NNI_CONF_KEEP) return;
  // The two nodes have changed places, so the partner now hangs on the left and is named first.
  Swap(Partner_Of_V2(quartet, config), quartet.edge->left, quartet.edge->rght, quartet.v2);
}

NniConfig Strictly_Best(const ConfigValues& values) {
  const auto best = std::ranges::max_element(values);
  // Equality is exact: -5, -3 and -3 have no strict best.
  if (std::ranges::count(values, *best) != 1) return N_NNI_CONFIGS;
  return static_cast<NniConfig>(best - values.begin());
}

void Record_Log_Likelihoods(Edge* edge, const ConfigValues& lnL, double tol) {
  NniRecord* record = edge->nni_rec;
  const double score = lnL[NNI_CONF_KEEP] - std::max(lnL[NNI_CONF_V2_V3], lnL[NNI_CONF_V2_V4]);
  const bool tied = std::abs(score) < tol;
  record->score = tied ? 0 : score;
  record->lk0 = lnL[NNI_CONF_KEEP];
  // With `tol` 0.01, -100.000 against -99.995 counts as a tie, and even a third value of -150 is
  // entered as -100.000.
  record->lk1 = tied ? record->lk0 : lnL[NNI_CONF_V2_V3];
  record->lk2 = tied ? record->lk0 : lnL[NNI_CONF_V2_V4];
}

void Record_Best_Config(const Quartet& quartet, const ConfigValues& values) {
  NniRecord* record = quartet.edge->nni_rec;
  const NniConfig best = Strictly_Best(values);
  if (best == N_NNI_CONFIGS) record->score = NO_SWAP_SCORE;
  record->best_config = best == N_NNI_CONFIGS ? NNI_CONF_KEEP : best;

  const bool swaps = record->best_config != NNI_CONF_KEEP;
  // The nodes are stored in the order Enter_Config passes them to Swap.
  record->swap_a = swaps ? quartet.v2 : nullptr;
  record->swap_b = swaps ? quartet.edge->left : nullptr;
  record->swap_c = swaps ? quartet.edge->rght : nullptr;
  record->swap_d = swaps ? Partner_Of_V2(quartet, best) : nullptr;
}
