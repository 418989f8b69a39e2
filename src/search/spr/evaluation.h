// Evaluating the most promising regrafts of a subtree by likelihood, and making the best.
#pragma once

#include <span>

#include "core/tree/edits.h"
#include "core/tree/tree.h"
#include "search/spr/move_list.h"

// Whether a tree of that log-likelihood is far enough ahead of search_best_lnL to move to.
inline bool Is_Worth_A_Move(double lnL, const Tree* tree) {
  return lnL > tree->search_best_lnL + tree->mod->optim->min_diff_lk_move;
}

// Fits the three lengths around each regraft in turn, until one is worth a move, and enters them
// and the log-likelihood in its entry. Returns the index of the best. All entries move the same
// subtree. Needs the sides that lie away from its prune_node to be current; leaves the tree as it
// was, with all likelihood sides current.
size_t Evaluate_List_Of_Regraft_Pos_Triple(std::span<SprMove* const> moves, Tree* tree);

// The same for the first n entries.
inline size_t Evaluate_List_Of_Regraft_Pos_Triple(std::span<SprMove* const> moves, int n,
                                                  Tree* tree) {
  return Evaluate_List_Of_Regraft_Pos_Triple(moves.first(n), tree);
}

// Makes an evaluated move, with its lengths, if it is worth it. Leaves everything current.
bool Try_One_Spr_Move_Triple(const SprMove* move, Tree* tree);

// Changes the topology alone. The target is halved and the joined edge has the sum of its parts.
PrunePoint Move_Subtree(const SprMove* move);

// Puts the subtree back, and restores the saved lengths.
void Undo_Move(const SprMove* move, PrunePoint origin, Tree* tree);

// Counts the present tree as an accepted move, and as the one to beat.
void Accept_Move(Tree* tree);
