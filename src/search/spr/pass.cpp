/*
 * Runs the SPR search: each cycle visits both subtrees of every edge, lists the regrafts of one,
 * and makes the best at once if it beats the tree so far. Later subtrees are therefore tested on
 * the tree as already changed. search_best_lnL and search_best_pars carry the score to beat from
 * one subtree to the next, and n_spr_accepted tells the outer loop whether a cycle achieved
 * anything. The move list serves one subtree at a time and is emptied in between.
 */
#include "search/spr/pass.h"

#include <algorithm>
#include <cmath>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "search/nni/simultaneous.h"
#include "search/optimise/branch_passes.h"
#include "search/spr/evaluation.h"
#include "search/spr/regraft_tests.h"
#include "ui/reports/progress.h"

constexpr size_t CANDIDATES_BY_LIKELIHOOD = 15;

// The leading entries that deserve an evaluation: at least one.
static std::span<SprMove*> Candidates(Tree* tree) {
  const Optimiz* optim = tree->mod->optim;
  const std::span<SprMove*> tested = Ranked_Moves(tree).first(tree->n_spr_tested);
  // With c_pars 100 and a pars_thresh of 5, scores of 98, 104, 105 and 106 give 3. When the list
  // is ranked by parsimony, these are its leading entries.
  const size_t promising = std::ranges::count_if(tested, [&](const SprMove* move) {
    return move->move_pars - tree->c_pars <= optim->pars_thresh;
  });
  const size_t wanted = optim->lk_scored_regrafts ? CANDIDATES_BY_LIKELIHOOD : promising;
  // The clamp needs at least one tested entry; Spr_Subtree returns early when there is none.
  return tested.first(std::clamp<size_t>(wanted, 1, tested.size()));
}

static void Move_By_Parsimony(Tree* tree) {
  // The list may be ranked by likelihood, so the first entry need not have the lowest parsimony.
  const SprMove* move = *std::ranges::min_element(Candidates(tree), {}, &SprMove::move_pars);
  // An equal score is not enough, so the search does not wander between trees of the same
  // parsimony.
  if (move->move_pars >= tree->search_best_pars) return;
  Move_Subtree(move);
  tree->search_best_pars = Pars(tree);
  // The score found when the regraft was tested must hold for the tree once the move is made.
  if (tree->c_pars != move->move_pars) Internal_Error({"spr", 3140});
  ++tree->n_spr_accepted;
}

static void Move_By_Likelihood(Tree* tree) {
  const std::span<SprMove*> moves = Candidates(tree);
  const SprMove* best = moves[Evaluate_List_Of_Regraft_Pos_Triple(moves, tree)];
  if (Is_Worth_A_Move(best->move_lnL, tree)) {
    Try_One_Spr_Move_Triple(best, tree);
  } else {
    // The evaluation brings back only the likelihood sides, and the tests left parsimony sides
    // stale. Try_One_Spr_Move_Triple does this update itself.
    Pars(tree);
  }
}

// Makes the present tree the one to beat.
static void Take_Stock(Tree* tree) {
  tree->search_best_lnL = tree->c_lnL;
  tree->search_best_pars = Pars(tree);
  Record_Br_Len(tree);
}

static void Run_Cycle(Tree* tree) {
  const bool pars_only = tree->mod->optim->pars_only_spr;
  tree->n_spr_accepted = 0;
  tree->in_spr_search = true;
  Spr(tree);
  if (pars_only) {
    if (Shows_Progress(tree)) Print_Pars(tree);
  } else {
    Optimize_All_Lengths(tree);
    Lk_With_All_Sides(tree);
    Announce_Lk(tree, LABEL_LENGTHS);
  }
  // The refit changed the lengths and the log-likelihood, so the next cycle has to be measured
  // against the new values.
  Take_Stock(tree);
  Trace_Tree(tree, !pars_only);
}

static void Require_No_Loss(const Tree* tree, int old_pars, double old_lnL) {
  const Optimiz* optim = tree->mod->optim;
  if (optim->pars_only_spr) {
    if (tree->c_pars <= old_pars) return;
    Tazro_Printf("\n. old_pars = %d c_pars = %d", old_pars, tree->c_pars);
  } else {
    // A small loss is tolerated: with min_diff_lk_local at 0.1, going from -5000 to -5000.05
    // passes and to -5000.2 does not.
    if (tree->c_lnL >= old_lnL - optim->min_diff_lk_local) return;
    Tazro_Printf("\n. old_lnL = %f c_lnL = %f", old_lnL, tree->c_lnL);
  }
  Internal_Error({"spr", 3310}, "");
}

void Speed_Spr(Tree* tree, int n_cycles) {
  Optimiz* optim = tree->mod->optim;
  Require_Unlocked_Topology(tree, {"spr", 3240});
  Lk_With_All_Sides(tree);
  // The tests in the first cycle already compare with these scores.
  Take_Stock(tree);
  optim->deepest_regraft = 0;

  for (int cycle = 0; cycle < n_cycles; ++cycle) {
    // Copied first, because the cycle overwrites both scores.
    const int old_pars = tree->c_pars;
    const double old_lnL = tree->c_lnL;
    Run_Cycle(tree);
    Require_No_Loss(tree, old_pars, old_lnL);
    const bool settled =
        !optim->pars_only_spr && std::abs(tree->c_lnL - old_lnL) < optim->min_diff_lk_global;
    // By parsimony only a cycle without an accepted move ends the search early; by likelihood a
    // gain below min_diff_lk_global does too.
    if (settled || tree->n_spr_accepted == 0) break;
  }
}

void Spr(Tree* tree) {
  tree->two_pass = true;
  Reset_Spr_List(tree);
  for (Edge* edge : Edges(tree)) {
    Spr_Subtree(edge, edge->left, tree);
    Spr_Subtree(edge, edge->rght, tree);
  }
}

void Spr_Subtree(Edge* edge, Node* link, Tree* tree) {
  if (link != edge->left && link != edge->rght) Internal_Error({"spr", 3080});
  tree->n_spr_tested = 0;
  // A tip has no two other neighbours to join once the subtree is taken away.
  if (!Is_Tip(link)) Test_All_Spr_Targets(edge, link, tree);
  if (tree->n_spr_tested == 0) return;
  (tree->mod->optim->pars_only_spr ? Move_By_Parsimony : Move_By_Likelihood)(tree);
  // Otherwise entries for this subtree would compete with those of the next.
  Reset_Spr_List(tree);
}
