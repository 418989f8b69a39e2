// Making the move of a candidate, for good or only to score it.
#pragma once

#include <array>
#include <vector>

#include "core/tree/edits.h"
#include "search/spr/candidates/state.h"

// Takes out the internal node `node` with the subtree that hangs from it by `edge`.
PrunePoint Prune(const Edge* edge, Node* node);

// The same, for callers that also pass the tree and take the two edges where they say.
inline void Prune(const Edge* edge, Node* node, Tree*, Edge** joined, Edge** residual) {
  const PrunePoint gap = Prune(edge, node);
  *joined = gap.joined;
  *residual = gap.residual;
}

// Inserts the pruned node into `target`. No edge changes its length.
void Regraft(Edge* target, Node* node, Edge* residual);

// The same, for callers that also pass the tree.
inline void Regraft(Edge* target, Node* node, Edge* residual, Tree*) {
  Regraft(target, node, residual);
}

// Regrafts the pruned subtree of the candidate, and gives the four edges its lengths.
void Place_Candidate(const SprCand& cand, PrunePoint gap);

// Prunes it first. The sides that face the change are left stale.
PrunePoint Apply_Candidate(const SprCand& cand);

// Where a move takes its lengths from: the candidate, or what its trial left in saved_length.
enum MoveMode { MOVE_AS_ESTIMATED, MOVE_AFTER_LOCAL_TRIAL, MOVE_AFTER_GLOBAL_TRIAL };

// Makes the move for good, and leaves all sides, cur_lk and subtree_dist current.
// A move that loses likelihood is an internal error.
void Make_Move(const SprCand& cand, MoveMode mode, CandidateSearch* search);
void Make_Move(const SprCand& cand, MoveMode mode, Tree* tree);  // on the search of Init_SPR

// How a node sat in the tree before it was pruned.
struct Seat {
  Node* node;
  std::array<Node*, N_SLOTS> neighbours;
  std::array<Edge*, N_SLOTS> edges;
  std::array<Node*, N_SLOTS> left_ends;  // of those edges
  std::vector<double> lengths = {};      // of the whole tree
};

Seat Seat_Of(Node* node, const Tree* tree);

// Puts the pruned node back into its gap, and restores every length. Slots and edge ends come back
// as well, since they decide the order of the search, which merely scoring a move must not change.
void Return_To_Seat(const Seat& seat, PrunePoint gap, Tree* tree);
