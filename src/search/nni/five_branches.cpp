/*
 * Compares the arrangements around an internal edge after refitting the central edge and its four
 * neighbours in repeated passes. NNI_Neigh_BL tries all three, puts the lengths back and records
 * the values. Make_Target_Swap enters one arrangement for good and keeps the refitted lengths.
 * Check_NNI_Five_Branches tests the whole tree before it changes anything, then makes at most one
 * interchange, so all candidates are judged against the same tree.
 */
#include "search/nni/five_branches.h"

#include <algorithm>

#include "core/base/console.h"
#include "core/tree/directions.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/scratch_side.h"
#include "model/likelihood/site_lk.h"
#include "search/nni/quartet.h"
#include "search/optimise/one_branch.h"
#include "ui/reports/progress.h"

static void Refit_Length(Edge* edge, Tree* tree) {
  LengthLimits limits = Limits_Of(tree->mod->optim);
  limits.quick_stop = false;
  Br_Len_Brent(edge, tree, Bracket_Around(edge->length), limits);
}

// The two edges at one end of `edge`, whose side at the other end must be current.
static void Refit_Outer_Edges(const Edge* edge, Node* end, Tree* tree) {
  for (int slot : Slots_Away_From(end, Other_End(edge, end))) {
    // The side facing `end` is built from the far side of the central edge and from the other
    // outer edge. The second edge refitted here therefore already sees the new length of the
    // first.
    const ScratchSide near_side(tree, end->b[slot], end);
    Update_P_Lk(tree, end->b[slot], end);
    Refit_Length(end->b[slot], tree);
  }
}

// Needs only the four sides beyond the five edges to be current.
static double Refit_Five_Once(Edge* edge, Tree* tree) {
  // The order keeps each side fresh when it is needed. The left outer edges look across the centre
  // at the right side, then the left side is rebuilt with their new lengths for the centre and the
  // right outer edges. The right side is stale at the end, and the next pass starts by rebuilding
  // it.
  Update_P_Lk(tree, edge, edge->rght);
  Refit_Outer_Edges(edge, edge->left, tree);
  Update_P_Lk(tree, edge, edge->left);
  Refit_Length(edge, tree);
  Refit_Outer_Edges(edge, edge->rght, tree);
  return tree->c_lnL;
}

// Repeats that until the log-likelihood settles. Should it fall, the failure is reported as
// `place`, with the earlier value under the name `subject`.
static double Refit_Five(Edge* edge, Tree* tree, const std::string& place,
                         const std::string& subject) {
  const Optimiz* optim = tree->mod->optim;
  // Passes giving -812.0, -810.5 and -810.4999 stop after the third if min_diff_lk_global is
  // 0.001. A fall is judged by the local tolerance, settling by the global one.
  for (double before = LNL_UNSET;;) {
    const double lnL = Refit_Five_Once(edge, tree);
    if (lnL < before - optim->min_diff_lk_local) {
      Tazro_Printf("\n. %slk_temp = %f %s = %f\n", place.c_str(), lnL, subject.c_str(), before);
      Internal_Error({"alrt", 410});
    }
    if (std::abs(lnL - before) <= optim->min_diff_lk_global) return lnL;
    before = lnL;
  }
}

// Sites are listed pattern by pattern, not in the order of the alignment.
static void List_Site_Values(Edge* edge, Tree* tree, std::vector<double>& site_lnL) {
  // The last pass changed the right outer lengths after this side was computed, so it is rebuilt
  // before the site values are read.
  Update_P_Lk(tree, edge, edge->rght);
  Fill_Site_Lk(edge, tree);
  site_lnL.clear();
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // A pattern of weight 3 adds three equal entries, and one of weight 0 adds none.
    site_lnL.insert(site_lnL.end(), tree->cseq->weights[pattern], tree->log_site_lk[pattern]);
  }
}

// Leaves the topology, the lengths and the sides as they were.
static double Fit_Config(const Quartet& quartet, NniConfig config, Tree* tree, bool with_sites) {
  Edge* edge = quartet.edge;
  // The pointers are taken before the interchange, which changes what the slots hold, so each
  // length goes back to the edge it came from.
  const std::array<Edge*, 5> five = {edge, edge->left->b[edge->dir_v1], edge->left->b[edge->dir_v2],
                                     edge->rght->b[edge->dir_v3], edge->rght->b[edge->dir_v4]};
  std::array<double, five.size()> lengths = {};
  std::ranges::transform(five, lengths.begin(), &Edge::length);

  const ScratchSide left_side(tree, edge, edge->left), rght_side(tree, edge, edge->rght);
  Enter_Config(quartet, config);
  const double lnL = Refit_Five(edge, tree, "", Format("lk%d", config));
  if (with_sites) List_Site_Values(edge, tree, tree->nni_site_lnL[config]);
  Leave_Config(quartet, config);
  for (size_t k = 0; k < five.size(); ++k) five[k]->length = lengths[k];
  return lnL;
}

static void Require_Unchanged_Tree(Edge* edge, Tree* tree, double lk_init) {
  // Besides checking that the three fits were undone, this brings c_lnL back to the value of the
  // present topology.
  const double lnL = Update_Lk_At_Given_Edge(edge, tree);
  if (std::abs(lnL - lk_init) <= tree->mod->optim->min_diff_lk_local) return;
  Tazro_Printf("\n. lk_temp = %f lk_init = %f\n", lnL, lk_init);
  Internal_Error({"alrt", 640});
}

NniOutcome NNI_Neigh_BL(Edge* edge, Tree* tree, bool with_sites) {
  const double lk_init = tree->c_lnL;
  const Quartet quartet = Quartet_At(edge, {"alrt", 340});
  ConfigValues lnL = {};
  for (NniConfig config : {NNI_CONF_KEEP, NNI_CONF_V2_V3, NNI_CONF_V2_V4}) {
    lnL[config] = Fit_Config(quartet, config, tree, with_sites);
  }
  Require_Unchanged_Tree(edge, tree, lk_init);
  Record_Log_Likelihoods(edge, lnL, tree->mod->optim->min_diff_lk_local);

  // The values are read back because a near tie is recorded as three equal ones. With a tolerance
  // of 0.01, the values -100.000, -99.995 and -103 all become -100.000, no entry is strictly best,
  // and the result is NNI_NO_GAIN.
  lnL = Recorded_Log_Likelihoods(edge);
  switch (Strictly_Best(lnL)) {
    case NNI_CONF_V2_V3: return lnL[0] > lnL[2] ? NNI_V2_V3_OVER_PRESENT : NNI_V2_V3_OVER_V2_V4;
    case NNI_CONF_V2_V4: return lnL[0] > lnL[1] ? NNI_V2_V4_OVER_PRESENT : NNI_V2_V4_OVER_V2_V3;
    default: return NNI_NO_GAIN;
  }
}

void Make_Target_Swap(Tree* tree, Edge* edge, NniConfig config) {
  if (config != NNI_CONF_V2_V3 && config != NNI_CONF_V2_V4) Internal_Error({"alrt", 730});
  const double lk_init = tree->c_lnL;
  edge->nni_rec->score = 0;
  const Quartet quartet = Quartet_At(edge, {"alrt", 750});
  Enter_Config(quartet, config);
  // Here the fitted lengths stay in place. The comparison allows no tolerance: any end value below
  // lk_init is reported as an error.
  if (Refit_Five(edge, tree, Format("Edge %3d ", edge->num), "lktodo") >= lk_init) return;
  Tazro_Printf("\n. [%3d] v1=%d v2=%d v3=%d v4=%d", edge->num, quartet.v1->num, quartet.v2->num,
               quartet.v3->num, quartet.v4->num);
  Tazro_Printf("\n. tree->c_lnL = %f lk_init = %f\n", tree->c_lnL, lk_init);
  Internal_Error({"alrt", 870});
}

// The edge whose winning interchange is farthest ahead of the next best topology, or null.
static Edge* Clearest_Interchange(Tree* tree) {
  Edge* clearest = nullptr;
  double widest_lead = 0;
  for (Edge* edge : Edges(tree)) {
    if (!Is_Internal(edge) || NNI_Neigh_BL(edge, tree, false) == NNI_NO_GAIN) continue;
    ConfigValues ranked = Recorded_Log_Likelihoods(edge);
    std::ranges::sort(ranked, std::greater());
    // The lead is taken over the runner-up, not over the present topology. Values of -100, -90 and
    // -90.5 lead by only 0.5, so an edge with -100, -98 and -103 is preferred with its lead of 2.
    // Of equal leads, the first edge found stays.
    if (ranked[0] - ranked[1] > widest_lead) {
      widest_lead = ranked[0] - ranked[1];
      clearest = edge;
    }
  }
  return clearest;
}

[[noreturn]] static void Fail_Check(const Tree* tree, double init_lnL, int line) {
  Tazro_Printf("\n\n. tree->c_lnL = %f init_lnL = %f.", tree->c_lnL, init_lnL);
  Internal_Error({"alrt", line}, ".\n\n");
}

bool Check_NNI_Five_Branches(Tree* tree) {
  const Optimiz* optim = tree->mod->optim;
  Update_Dirs(tree);
  Announce(tree, "\n\n. Checking for NNIs, optimizing five branches...\n");
  const double init_lnL = Lk_With_All_Sides(tree);
  Edge* edge = Clearest_Interchange(tree);
  // The tests should have left the tree alone, so c_lnL must still be where it was before them.
  if (std::abs(tree->c_lnL - init_lnL) > optim->min_diff_lk_local) Fail_Check(tree, init_lnL, 130);
  // With a fixed topology the edges are still tested and their records filled. The false also ends
  // the loop in Finish_With_Five_Branch_Checks.
  if (!optim->est_topology || !edge) return false;

  // An edge is returned only if an interchange won strictly, so this never yields NNI_CONF_KEEP or
  // N_NNI_CONFIGS.
  Make_Target_Swap(tree, edge, Strictly_Best(Recorded_Log_Likelihoods(edge)));
  if (Lk_With_All_Sides(tree) < init_lnL) Fail_Check(tree, init_lnL, 160);
  Announce_Lk(tree, LABEL_TOPOLOGY);
  return true;
}

void Finish_With_Five_Branch_Checks(Tree* tree) {
  while (Check_NNI_Five_Branches(tree)) continue;
  Announce(tree, "\n");
}
