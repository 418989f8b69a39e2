/*
 * Makes a given move with a full refit of lengths, or draws moves at random. The full trial judges
 * a move by the whole tree and undoes it if it falls short; the random moves change the topology
 * without scoring it. Both go through Move_Subtree.
 */
#include "search/spr/other_moves.h"

#include <utility>

#include "core/base/fatal.h"
#include "core/tree/lengths.h"
#include "core/tree/walks.h"
#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "numeric/random.h"
#include "search/optimise/branch_passes.h"
#include "search/spr/evaluation.h"
#include "ui/reports/progress.h"

// With 3 taxa all edges meet at the one internal node, so each draw would stay in place and the
// loop in Random_Spr would not end.
constexpr int LEAST_TAXA_FOR_A_MOVE = 4;

static Edge* Random_Edge(const Tree* tree) {
  return tree->edges[static_cast<int>(Uni() * (Edge_Count(tree->n_taxa) - 1))];
}

// Of the two subtrees of the drawn edge, the one that does not hold the target is to move.
static SprMove Draw_Move(const Tree* tree) {
  SprMove move;
  move.subtree_edge = Random_Edge(tree);
  do {
    move.target_edge = Random_Edge(tree);
  } while (move.target_edge == move.subtree_edge);
  move.prune_node = move.subtree_edge->left;
  move.subtree_root = move.subtree_edge->rght;
  // The target lies wholly on one side of the subtree edge, so if it is inside one subtree, the
  // other can move.
  if (!Check_Spr_Move_Validity(&move)) std::swap(move.prune_node, move.subtree_root);
  return move;
}

// Grafting onto an edge that already touches prune_node gives the same topology again.
static bool Stays_In_Place(const SprMove& move) {
  return move.target_edge->left == move.prune_node || move.target_edge->rght == move.prune_node;
}

bool Try_One_Spr_Move_Full(const SprMove* move, Tree* tree) {
  // Undo_Move restores these lengths, so they are saved before pruning and refitting change them.
  Record_Br_Len(tree);
  const PrunePoint origin = Move_Subtree(move);
  Optimize_All_Lengths(tree);
  const bool worth_it = Is_Worth_A_Move(Lk_With_All_Sides(tree), tree);
  if (worth_it) {
    Announce_Lk(tree, LABEL_TOPOLOGY);
    Accept_Move(tree);
  } else {
    Undo_Move(move, origin, tree);
    Lk_With_All_Sides(tree);
  }
  Pars(tree);
  return worth_it;
}

bool Check_Spr_Move_Validity(const SprMove* move) {
  // One end of the target is enough to test: unless it is the subtree edge itself, both its ends
  // lie on the same side.
  return !Found_In_Subtree(move->prune_node, move->subtree_root, move->target_edge->left);
}

void Randomize_Spr_List(Tree* tree) {
  const std::span<SprMove*> ranked = Ranked_Moves(tree);
  // Only pointers are swapped, and the work record keeps its place. The list is no longer ranked
  // afterwards.
  for (SprMove*& move : ranked) std::swap(move, ranked[Rand_Index(tree->n_spr_moves)]);
}

void Random_Spr(int count, Tree* tree) {
  for (int made = 0; made < count; ++made) {
    if (tree->n_taxa < LEAST_TAXA_FOR_A_MOVE) Warn_And_Exit("\n. Could not find a valid move...\n");
    SprMove move = Draw_Move(tree);
    while (Stays_In_Place(move)) move = Draw_Move(tree);
    Move_Subtree(&move);
  }
}
