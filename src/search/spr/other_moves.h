// Other ways of making SPR moves. No option leads here.
#pragma once

#include "core/tree/tree.h"
#include "search/spr/move_list.h"

// Makes the move and refits every length. Keeps the result if it is worth it, and else takes it all
// back. Leaves everything current.
bool Try_One_Spr_Move_Full(const SprMove* move, Tree* tree);

// False when the target lies inside the subtree that is to move.
bool Check_Spr_Move_Validity(const SprMove* move);

// The same, for callers that also pass the tree.
inline bool Check_Spr_Move_Validity(const SprMove* move, const Tree*) {
  return Check_Spr_Move_Validity(move);
}

void Randomize_Spr_List(Tree* tree);

// Makes `count` moves at random, and updates no side. Ends the run on a tree that has no move.
void Random_Spr(int count, Tree* tree);
