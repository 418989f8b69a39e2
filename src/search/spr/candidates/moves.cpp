/*
 * Changes the topology for a candidate, either for good or just long enough to score it. Make_Move
 * prunes, regrafts, rescores the tree and then renews the distances that later candidates are
 * listed from. Scoring instead takes a Seat before pruning and goes back to it once its trial
 * regrafts are done.
 */
#include "search/spr/candidates/moves.h"

#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/construction.h"
#include "core/tree/lengths.h"
#include "core/tree/sides.h"
#include "model/likelihood/likelihood.h"
#include "search/spr/candidates/subtree_distances.h"

PrunePoint Prune(const Edge* edge, Node* node) {
  return Prune_Subtree(node, Other_End(edge, node));
}

void Regraft(Edge* target, Node* node, Edge* residual) {
  // Read before the graft and written back after it, so that whatever the graft does to them does
  // not last.
  const double target_length = target->length, residual_length = residual->length;
  Graft_Subtree(target, node, residual);
  target->length = target_length;
  residual->length = residual_length;
}

void Place_Candidate(const SprCand& cand, PrunePoint gap) {
  Regraft(cand.target_edge, cand.prune_node, gap.residual);
  gap.joined->length = cand.joined_len;
  cand.prune_edge->length = cand.star_len_subtree;
  // These two edges can be looked up by their ends only once the regraft has joined prune_node to
  // the target's ends.
  Edge_Between(cand.prune_node, cand.target_near)->length = cand.star_len_near;
  Edge_Between(cand.prune_node, cand.target_far)->length = cand.star_len_far;
}

PrunePoint Apply_Candidate(const SprCand& cand) {
  const PrunePoint gap = Prune(cand.prune_edge, cand.prune_node);
  Place_Candidate(cand, gap);
  return gap;
}

void Make_Move(const SprCand& cand, MoveMode mode, CandidateSearch* search) {
  Tree* tree = search->tree;
  Apply_Candidate(cand);
  // Has to follow Apply_Candidate, which has just written the estimated lengths that this
  // replaces.
  if (mode != MOVE_AS_ESTIMATED) Restore_Br_Len(tree);
  if (Lk_With_All_Sides(tree) < search->cur_lk - tree->mod->optim->min_diff_lk_local) {
    Tazro_Printf("\n. tree->c_lnL = %f cur_lk = %f", tree->c_lnL, search->cur_lk);
    Internal_Error({"spr", 1810}, "");
  }
  search->cur_lk = tree->c_lnL;
  Refresh_Subtree_Distances(search);
}

// Call it while the node is still in place, as the slots are copied as they stand.
Seat Seat_Of(Node* node, const Tree* tree) {
  Seat seat = {node, node->v, node->b, {node->b[0]->left, node->b[1]->left, node->b[2]->left}};
  Record_Br_Len(seat.lengths, tree);
  return seat;
}

static void Turn_Around(Edge* edge) {
  std::swap(edge->left, edge->rght);
  Exchange_Sides(Left_Side(edge), Rght_Side(edge));
}

void Return_To_Seat(const Seat& seat, PrunePoint gap, Tree* tree) {
  Regraft(gap.joined, seat.node, gap.residual);
  seat.node->v = seat.neighbours;
  seat.node->b = seat.edges;
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    Edge* edge = seat.edges[slot];
    // When an edge came back the other way round, its two sides are exchanged along with its ends,
    // so each stays with its own end.
    if (edge->left != seat.left_ends[slot]) Turn_Around(edge);
    Make_Edge_Dirs(edge, edge->left, edge->rght);
  }
  Restore_Br_Len(seat.lengths, tree);
}
