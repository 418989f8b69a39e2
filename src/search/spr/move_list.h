// The ranked list of the places where one pruned subtree could be regrafted.
#pragma once

#include <span>
#include <vector>

#include "core/tree/tree.h"

constexpr int PARS_OF_EMPTY_ENTRY = 1000000000;

struct SprMove {
  Node* prune_node = nullptr;  // carries the subtree, and goes with it
  Node* subtree_root = nullptr;
  Edge* subtree_edge = nullptr;  // between those two
  Edge* target_edge = nullptr;   // null in an empty entry

  // The walk from an end of the joined edge to the far end of the target: path_depth + 1 nodes.
  std::vector<Node*> path_nodes;
  int path_depth = 0;
  int target_dist = 0;

  // Lengths after the move: of the joined edge, and around prune_node. The halves of the target are
  // told apart by which leads to the lower-numbered node.
  double joined_len = LEN_UNSET;
  double graft_len_subtree = LEN_UNSET;
  double graft_len_low = LEN_UNSET;
  double graft_len_high = LEN_UNSET;

  double move_lnL = LNL_UNSET;
  int move_pars = 100000;
};

SprMove* Make_One_Spr();
void Init_One_Spr(SprMove* move);
void Free_One_Spr(SprMove* move);

// Gives the tree a ranked entry for each edge, and a work record.
void Make_Spr_List(Tree* tree);
void Free_Spr_List(Tree* tree);
void Make_Best_Spr(Tree* tree);

// Lends the list and the best-move record to a tree of the same size.
void Share_Spr_Struct(const Tree* source, Tree* target);

inline std::span<SprMove*> Ranked_Moves(Tree* tree) {
  return std::span(tree->spr_moves).first(tree->n_spr_moves);
}
inline SprMove* Work_Record(Tree* tree) { return tree->spr_moves.back(); }

// Empties the ranked entries.
void Reset_Spr_List(Tree* tree);

// Copies the move into the list if it ranks there, at the cost of the last entry. By likelihood
// (lk_scored_regrafts) it goes behind its equals; by parsimony it goes ahead of them.
void Include_One_Spr_To_List_Of_Spr(const SprMove* move, Tree* tree);

// Read and write the three lengths around prune_node while the move is made.
void Take_Graft_Lengths(SprMove* move);
void Set_Graft_Lengths(const SprMove* move);
