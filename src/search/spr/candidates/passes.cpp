/*
 * Runs the passes of the search and decides which moves they make. Each pass renews the distances
 * and cur_lk, walks over the subtrees to list and score regrafts, falls back on trials when no
 * move was made, and ends by fitting the lengths. Optim_SPR repeats this as the method asks, with
 * model fits in between. The ranked lists and cur_lk in the search record link these steps, so a
 * pass has to begin with Begin_Pass.
 */
#include "search/spr/candidates/passes.h"

#include <ctime>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/likelihood/likelihood.h"
#include "search/nni/five_branches.h"
#include "search/nni/simultaneous.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/model_parameters.h"
#include "search/spr/candidates/distance_walk.h"
#include "search/spr/candidates/local_likelihood.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/subtree_distances.h"
#include "search/spr/candidates/trials.h"
#include "ui/reports/progress.h"

constexpr int PASSES_PER_MODEL_FIT = 4;

static void Score_And_Report(CandidateSearch* search) {
  Tree* tree = search->tree;
  search->cur_lk = Lk_With_All_Sides(tree);
  tree->progress_time = std::time(nullptr);
  if (tree->mod->optim->show_progress) Print_Lk(tree, "topology");
}

static void Fit_Lengths(CandidateSearch* search) {
  Optimize_All_Lengths(search->tree);
  Score_And_Report(search);
}

// Since the last pass the lengths, and perhaps the model, have been fitted anew, so the distances,
// the sides and cur_lk are all brought up to date. Candidates kept from that pass may describe a
// topology that is gone.
static void Begin_Pass(CandidateSearch* search) {
  Refresh_Subtree_Distances(search);
  search->optim_cand.clear();
  search->cur_lk = Lk_With_All_Sides(search->tree);
}

// Lists the regrafts of one subtree after the other, for as long as `use_list` returns true.
template <typename UseList>
static void List_Each_Subtree(CandidateSearch* search, int size_bound, const UseList& use_list) {
  const auto visit = [&](Edge* edge, Node* end, int side_count) {
    // Returning true here means to go on with the next end. A tip has no two other edges to join,
    // so it cannot be pruned at. With a bound of 3, an end with a side count of 3 is visited and
    // one with 4 is passed over.
    if (Is_Tip(end) || (size_bound != 0 && size_bound < side_count)) return true;
    Calc_Tree_Length(edge, end, search);
    return use_list();
  };
  for (Edge* edge : Edges(search->tree)) {
    if (!visit(edge, edge->left, edge->left_side_count)) return;
    // The right end is read only now, so a move made from the left end is already taken into
    // account.
    if (!visit(edge, edge->rght, edge->rght_side_count)) return;
  }
}

static bool Move_After_Trials(CandidateSearch* search) {
  if (const CandIndex local = Find_Optim_Local(search)) {
    Make_Move(search->optim_cand[*local], MOVE_AFTER_LOCAL_TRIAL, search);
    return true;
  }
  // Reached only when no local trial gave a move, so the trials over all lengths are spent on the
  // harder cases alone.
  const CandIndex global = Find_Optim_Globl(search);
  if (global) Make_Move(search->optim_cand[*global], MOVE_AFTER_GLOBAL_TRIAL, search);
  return global.has_value();
}

// The entries of optim_cand are of use only while no move has been made.
static bool End_Pass(CandidateSearch* search, bool moved) {
  // The trials are skipped once the pass has moved, but the lengths are fitted either way.
  moved = moved || Move_After_Trials(search);
  Fit_Lengths(search);
  return moved;
}

static bool Move_As_Found(CandidateSearch* search, int size_bound, bool only_once) {
  Begin_Pass(search);
  bool moved = false;
  List_Each_Subtree(search, size_bound, [&] {
    const CandIndex found = Est_Lk_Change(search);
    if (!found) return true;
    // The index is good only until the next subtree is listed, so the move is made at once.
    Make_Move(search->rgrft_cand[*found], MOVE_AS_ESTIMATED, search);
    moved = true;
    return !only_once;
  });
  return End_Pass(search, moved);
}

bool Perform_SPR_Moves(CandidateSearch* search, int size_bound) {
  return Move_As_Found(search, size_bound, false);
}

bool Perform_One_SPR(CandidateSearch* search, int size_bound) {
  return Move_As_Found(search, size_bound, true);
}

bool Perform_Best_SPR(CandidateSearch* search, int size_bound) {
  Begin_Pass(search);
  List_Each_Subtree(search, size_bound, [&] {
    // The returned place is not needed: the best regraft of each subtree has been offered to
    // optim_cand, whose front is then the best of the pass.
    Best_Lk_Change(search);
    return true;
  });
  // The list is in order of lk_delta, so if its front does not gain, no entry does.
  const bool gains = !search->optim_cand.empty() && Gains(search->optim_cand.front());
  if (gains) Make_Move(search->optim_cand.front(), MOVE_AS_ESTIMATED, search);
  return End_Pass(search, gains);
}

static bool Perform_Pass(CandidateSearch* search, int size_bound, SprMethod method) {
  switch (method) {
    case SPR_ALL_MOVES: return Perform_SPR_Moves(search, size_bound);
    case SPR_BEST_MOVE: return Perform_Best_SPR(search, size_bound);
    case SPR_ONE_MOVE: return Perform_One_SPR(search, size_bound);
  }
  Tazro_Printf("\n. Unknown SPR optimization method, bailing out...\n");
  Exit("");
}

// Returns the number of passes that made a move.
static int Run_Passes(CandidateSearch* search, int size_bound, SprMethod method) {
  int n_passes = 0;
  while (Perform_Pass(search, size_bound, method)) {
    // The model is fitted after the 1st, 5th, 9th such pass and so on. The other two methods stop
    // after one pass, and so fit it once if that pass moved.
    if (n_passes++ % PASSES_PER_MODEL_FIT == 0) {
      Optimiz_All_Free_Param(search->tree, Shows_Progress(search->tree));
      Lk(search->tree);
    }
    if (method != SPR_ALL_MOVES) break;
  }
  return n_passes;
}

bool Optim_SPR(CandidateSearch* search, int size_bound, SprMethod method) {
  Tree* tree = search->tree;
  const bool show_progress = tree->mod->optim->show_progress;
  Require_Unlocked_Topology(tree, {"spr", 420});
  if (show_progress) Tazro_Printf("\n\n. Starting SPR moves...\n");
  Score_And_Report(search);
  // Candidates take part of their estimated lengths from the tree, and gains are measured against
  // cur_lk, so both are put in order before the first pass.
  Fit_Lengths(search);

  const int n_passes = Run_Passes(search, size_bound, method);
  if (show_progress) Tazro_Printf("\n\n. Number of SPR moves: %d\n", n_passes);
  Round_Optimize(tree, MAX_OPTIMISATION_ROUNDS);
  return Check_NNI_Five_Branches(tree);
}
