/*
 * Alternates between optimising the model and running rounds in which all internal edges are
 * tested on an unchanged tree before the selected swaps are made together. Since the edges were
 * judged separately, their joint effect can be a loss, so Settle_Round measures it and retreats if
 * needed. The saved_length of each edge is the fixed point from which lengths move forward and to
 * which they retreat.
 */
#include "search/nni/simultaneous.h"

#include "core/base/console.h"
#include "core/tree/directions.h"
#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "search/nni/edge_test.h"
#include "search/nni/five_branches.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/model_parameters.h"
#include "ui/reports/progress.h"

constexpr double SHARE_OF_LENGTH_CHANGE = 0.75;

// Rounds without an interchange after which the search stops.
constexpr int MAX_IDLE_ROUNDS = 5;
constexpr int MAX_IDLE_ROUNDS_WITH_INVARIABLE_SITES = 8;

// Needs everything to be current, and leaves nothing so. Returns the edges that it swapped.
static std::vector<Edge*> Run_Round(Tree* tree) {
  Fill_Dir_Table(tree);
  Fix_All(tree);
  for (Edge* edge : Edges(tree)) {
    // Nothing is swapped yet, so no result depends on the order of the edges.
    if (Is_Internal(edge)) NNI(tree, edge, false);
  }
  std::vector<Edge*> applied = Edges_For_This_Round(tree);
  Optimiz_Ext_Br(tree);
  Update_Bl(tree, SHARE_OF_LENGTH_CHANGE);
  Make_N_Swap(tree, applied);
  return applied;
}

// Brings everything up to date after a round, without a loss against `before`.
static void Settle_Round(Tree* tree, std::span<Edge* const> applied, double before) {
  tree->two_pass = false;
  if (Return_Lk(tree) < before) {
    Announce(tree, "\n\n. Moving backward\n");
    Require_Retreat(Mov_Backward_Topo_Bl(tree, applied, before));
    // The lengths reached by the retreat become the new saved ones.
    Record_Br_Len(tree);
  }
  Lk_With_All_Sides(tree);
}

void Simu_Loop(Tree* tree) {
  tree->two_pass = false;
  Lk(tree);
  Announce(tree, "\n. Maximizing likelihood (using NNI moves)...\n");
  double before = 0;
  do {
    before = tree->c_lnL;
    Optimiz_All_Free_Param(tree, Shows_Progress(tree));
    // When the last round made no interchange, the more thorough test gets a chance to find one.
    if (Simu(tree, NNI_ROUNDS) == 0) Check_NNI_Five_Branches(tree);
  } while (tree->c_lnL > before + tree->mod->optim->min_diff_lk_global);
  Finish_With_Five_Branch_Checks(tree);
}

int Simu(Tree* tree, int n_rounds) {
  const Model* mod = tree->mod;
  const int max_idle = mod->use_invar ? MAX_IDLE_ROUNDS_WITH_INVARIABLE_SITES : MAX_IDLE_ROUNDS;
  Update_Dirs(tree);
  Require_Unlocked_Topology(tree, {"simu", 90});
  Lk_With_All_Sides(tree);

  std::vector<Edge*> applied;
  double before = LNL_UNSET;
  for (int round = 0, idle = 0; round < n_rounds; ++round) {
    Trace_Tree(tree, true);
    Announce_Lk(tree, LABEL_TOPOLOGY);
    const double gain = tree->c_lnL - before;
    // A gain of exactly 0 does not stop the search by itself; the idle count does. With a limit of
    // 5, it stops after the sixth idle round in a row.
    if ((gain > 0 && gain < mod->optim->min_diff_lk_global) || idle > max_idle) break;

    before = tree->c_lnL;
    applied = Run_Round(tree);
    idle = applied.empty() ? idle + 1 : 0;
    Settle_Round(tree, applied, before);
  }
  return static_cast<int>(applied.size());
}

void Update_Bl(Tree* tree, double fraction) {
  for (Edge* edge : Edges(tree)) {
    // From 0.10 toward a len0 of 0.20, a fraction of 0.75 gives 0.175.
    edge->length = edge->saved_length + fraction * (edge->nni_rec->len0 - edge->saved_length);
  }
}

Retreat Mov_Backward_Topo_Bl(Tree* tree, std::span<Edge* const> applied, double before) {
  std::vector<double> reached;
  Record_Br_Len(reached, tree);
  const auto shrink = [&](int divisor) {
    for (Edge* edge : Edges(tree)) {
      // Each step is measured from the lengths first reached, so divisors do not compound. With
      // 0.10 saved and 0.18 reached, a divisor of 2 gives 0.14 and 4 gives 0.12.
      edge->length = edge->saved_length + (reached[edge->num] - edge->saved_length) / divisor;
    }
  };
  if (!Retreat_From_Round(tree, applied, shrink, [&] { return Return_Lk(tree) >= before; })) {
    // If the retreat did not get back to `before`, the saved lengths are put back in full and the
    // verdict below rests on a fresh likelihood.
    Restore_Br_Len(tree);
    Lk(tree);
  }
  if (tree->c_lnL > before) return RETREAT_GAINED;
  return tree->c_lnL > before - tree->mod->optim->min_diff_lk_local ? RETREAT_LEVEL
                                                                    : RETREAT_FAILED;
}

void Require_Unlocked_Topology(const Tree* tree, ErrorCode code) {
  if (!tree->topo_locked) return;
  Tazro_Printf("\n. The tree topology is locked.");
  Internal_Error(code);
}
