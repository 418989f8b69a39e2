/*
 * Blanks a record from the plain Make_One_Spr: null path nodes, zero lengths and zero scores.
 */
#include "search/spr/blank_move.h"

SprMove* Make_One_Spr(const Tree* tree) {
  SprMove* move = Make_One_Spr();
  move->path_nodes.assign(static_cast<size_t>(tree->n_taxa), nullptr);
  move->joined_len = move->graft_len_subtree = move->graft_len_low = move->graft_len_high = 0;
  move->move_lnL = 0;
  move->move_pars = 0;
  return move;
}
