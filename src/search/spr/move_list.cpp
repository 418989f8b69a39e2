/*
 * Keeps an array of pointers to SprMove records, best first, with one more record at the end to
 * work in. A new move is copied over the worst record and its pointer rotated into place, so
 * listing allocates no further records. Insertion relies on the ranked part being in order.
 */
#include "search/spr/move_list.h"

#include <algorithm>
#include <utility>

// The two halves of the target: toward the lower-numbered node, and toward the higher.
static std::pair<Edge*, Edge*> Target_Halves(const SprMove* move) {
  const Node* node = move->prune_node;
  auto [low, high] = Slots_Away_From(node, move->subtree_root);
  // Slots can change when the subtree is grafted again, but node numbers do not.
  if (node->v[low]->num > node->v[high]->num) std::swap(low, high);
  return {node->b[low], node->b[high]};
}

SprMove* Make_One_Spr() {
  auto* move = new SprMove;
  Init_One_Spr(move);
  return move;
}

void Init_One_Spr(SprMove* move) { *move = SprMove{}; }

void Free_One_Spr(SprMove* move) { delete move; }

void Make_Spr_List(Tree* tree) {
  tree->n_spr_moves = Edge_Count(tree->n_taxa);
  // For 7 edges there are 8 records: 0 to 6 are ranked, and 7 is the work record.
  tree->spr_moves.resize(tree->n_spr_moves + 1);
  std::ranges::generate(tree->spr_moves, Make_One_Spr);
  tree->in_spr_search = false;
}

void Free_Spr_List(Tree* tree) {
  std::ranges::for_each(tree->spr_moves, Free_One_Spr);
  tree->spr_moves.clear();
  tree->n_spr_moves = 0;
}

void Make_Best_Spr(Tree* tree) { tree->best_move = Make_One_Spr(); }

void Share_Spr_Struct(const Tree* source, Tree* target) {
  target->n_spr_moves = source->n_spr_moves;
  // Only pointers are copied: both trees use the same records, which must be freed through one of
  // them alone.
  target->spr_moves = source->spr_moves;
  target->best_move = source->best_move;
}

void Reset_Spr_List(Tree* tree) {
  for (SprMove* move : Ranked_Moves(tree)) {
    move->prune_node = move->subtree_root = nullptr;
    move->target_edge = nullptr;
    move->path_depth = 0;
    move->move_lnL = LNL_UNSET;
    move->move_pars = PARS_OF_EMPTY_ENTRY;
  }
}

void Include_One_Spr_To_List_Of_Spr(const SprMove* move, Tree* tree) {
  const bool by_likelihood = tree->mod->optim->lk_scored_regrafts;
  const std::span<SprMove*> ranked = Ranked_Moves(tree);
  // With parsimony scores 10, 12, 12, 15, a new 12 goes to index 1. With log-likelihoods -5, -7,
  // -7, -9, a new -7 goes to index 3.
  const auto place = std::ranges::partition_point(ranked, [&](const SprMove* entry) {
    return by_likelihood ? entry->move_lnL >= move->move_lnL : entry->move_pars < move->move_pars;
  });
  if (place == ranked.end()) return;
  *ranked.back() = *move;
  // The overwritten last record comes to the front of the rotated range: A B C D with place 1
  // becomes A D B C.
  std::rotate(place, ranked.end() - 1, ranked.end());
}

void Take_Graft_Lengths(SprMove* move) {
  const auto [low, high] = Target_Halves(move);
  move->graft_len_subtree = move->subtree_edge->length;
  move->graft_len_low = low->length;
  move->graft_len_high = high->length;
}

void Set_Graft_Lengths(const SprMove* move) {
  const auto [low, high] = Target_Halves(move);
  move->subtree_edge->length = move->graft_len_subtree;
  low->length = move->graft_len_low;
  high->length = move->graft_len_high;
}
