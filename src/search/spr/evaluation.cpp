/*
 * Scores regrafts by making each on the tree, fitting the lengths around prune_node, and undoing
 * it. The fitted lengths are kept in the SprMove, so that the chosen move can be made again later
 * without another fit. Undoing relies on the lengths saved by Record_Br_Len, which must therefore
 * be called on the starting topology before the first move. search_best_lnL is the bar that a move
 * has to clear, and accepting a move raises it.
 */
#include "search/spr/evaluation.h"

#include <algorithm>
#include <cmath>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/parsimony/parsimony.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/one_branch.h"
#include "search/spr/regraft_tests.h"
#include "ui/reports/progress.h"

// Between the evaluation of a move and the whole tree once it is made.
constexpr double AGREEMENT = 0.001;

static void Require_Entries(std::span<SprMove* const> moves) {
  if (!moves.empty() && std::ranges::count(moves, nullptr) == 0) return;
  Tazro_Printf(moves.empty() ? "\n. List size is 0 !" : "\n. move is NULL");
  Internal_Error({"spr", 3380});
}

[[noreturn]] static void Fail_Without_Best_Move(std::span<SprMove* const> moves) {
  Tazro_Printf("\n\n. Best_move < 0 !\n. List size = %zu", moves.size());
  for (SprMove* move : moves) {
    Tazro_Printf("\n. %p %p", static_cast<void*>(move), static_cast<void*>(move->target_edge));
  }
  Internal_Error({"spr", 3560});
}

// The joined edge is the same for every move of the subtree, so only the first has to fit it.
static void Evaluate_Move(SprMove* move, const SprMove* best, Tree* tree) {
  // The edge set free here is used again to split the target.
  const PrunePoint origin = Prune_Subtree(move->prune_node, move->subtree_root);
  if (best) {
    origin.joined->length = best->joined_len;
  } else {
    Fast_Br_Len(origin.joined, tree, false);
  }
  move->joined_len = origin.joined->length;
  // With the subtree gone, the sides along the way from the joined edge to the target no longer
  // fit the tree. Those elsewhere are not needed for this target.
  Update_P_Lk_Along_A_Path(move->path_nodes, tree);
  Graft_Subtree(move->target_edge, move->prune_node, origin.residual);
  // The fit starts from the lengths that the entry already holds.
  Set_Graft_Lengths(move);

  move->move_lnL = Triple_Dist(move->prune_node, tree, true);
  // Only a near miss gets the second fit. With a best of -1000 and a max_diff_lk_triple of 10, a
  // move at -1004 is fitted again, while one at -1015 or -999 keeps its first score.
  const bool close_behind = best && move->move_lnL < best->move_lnL &&
                            move->move_lnL > best->move_lnL - tree->mod->optim->max_diff_lk_triple;
  if (close_behind) move->move_lnL = Triple_Dist(move->prune_node, tree, false);
  // Must precede the undoing, since the halves of the target exist only while the move is made.
  Take_Graft_Lengths(move);
  Undo_Move(move, origin, tree);
}

size_t Evaluate_List_Of_Regraft_Pos_Triple(std::span<SprMove* const> moves, Tree* tree) {
  Require_Entries(moves);
  const double c_lnL = tree->c_lnL;
  Record_Br_Len(tree);
  const SprMove* best = nullptr;
  for (SprMove* move : moves) {
    if (!move->target_edge) continue;
    Evaluate_Move(move, best, tree);
    // A later entry has to lead by more than min_diff_lk_move, so among near equals the earlier
    // one stays.
    if (!best || move->move_lnL > best->move_lnL + tree->mod->optim->min_diff_lk_move) best = move;
    if (Is_Worth_A_Move(move->move_lnL, tree)) break;
  }
  if (!best) Fail_Without_Best_Move(moves);
  // Any entry would do here, as all share prune_node and subtree_root.
  Repair_Lk_Sides(best->prune_node, best->subtree_root, tree);
  tree->c_lnL = c_lnL;
  return std::ranges::find(moves, best) - moves.begin();
}

bool Try_One_Spr_Move_Triple(const SprMove* move, Tree* tree) {
  Optimiz* optim = tree->mod->optim;
  const bool worth_it = Is_Worth_A_Move(move->move_lnL, tree);
  if (worth_it) {
    // Pruning gives the joined edge the sum of its parts; the evaluation had fitted a better
    // value, without which the log-likelihood would not match move_lnL.
    Move_Subtree(move).joined->length = move->joined_len;
    Set_Graft_Lengths(move);
  }
  Lk_With_All_Sides(tree);
  Pars(tree);
  if (!worth_it) return false;

  // The same topology and lengths must give the same log-likelihood. A difference of 0.0004 passes
  // as rounding, one of 0.002 is an error.
  if (std::abs(tree->c_lnL - move->move_lnL) > AGREEMENT) {
    if (optim->show_progress)
      Tazro_Printf("\n. c_lnL = %f move_lnL = %f", tree->c_lnL, move->move_lnL);
    Internal_Error({"spr", 3650}, "");
  }
  tree->progress_time = std::time(nullptr);
  if (Shows_Progress(tree)) Print_Lk_And_Pars(tree);
  optim->deepest_regraft = std::max(optim->deepest_regraft, move->path_depth);
  Accept_Move(tree);
  return true;
}

PrunePoint Move_Subtree(const SprMove* move) {
  const PrunePoint origin = Prune_Subtree(move->prune_node, move->subtree_root);
  Graft_Subtree(move->target_edge, move->prune_node, origin.residual);
  return origin;
}

void Undo_Move(const SprMove* move, PrunePoint origin, Tree* tree) {
  // Pruning from the new place closes the target again and frees the edge that is needed to split
  // the joined one.
  Edge* residual = Prune_Subtree(move->prune_node, move->subtree_root).residual;
  Graft_Subtree(origin.joined, move->prune_node, residual);
  Restore_Br_Len(tree);
}

void Accept_Move(Tree* tree) {
  ++tree->n_spr_accepted;
  tree->search_best_lnL = tree->c_lnL;
  Record_Br_Len(tree);
}
