// What the candidate-list SPR search works with: its ranked lists of moves, and its distances.
#pragma once

#include <optional>
#include <vector>

#include "core/tree/distance_matrix.h"
#include "core/tree/tree.h"

// A score that earns no place in a list.
constexpr double SCORE_OF_EMPTY_ENTRY = -100000;
constexpr int NO_RANK = -1;

// One subtree, and one place to regraft it. It holds for as long as the topology stays the same.
struct SprCand {
  Node* prune_node = nullptr;  // carries the subtree, and goes with it
  Node* subtree_root = nullptr;
  Node* target_near = nullptr;  // the ends of the target, as seen from prune_node
  Node* target_far = nullptr;
  Node* sibling = nullptr;             // the other way on from target_near
  std::vector<Node*> path_nodes = {};  // from prune_node to target_far: depth + 2 nodes
  Edge* prune_edge = nullptr;          // between prune_node and subtree_root
  Edge* target_edge = nullptr;

  // Lengths after the move: of the joined edge, and around prune_node.
  double joined_len = LEN_UNSET;
  double star_len_subtree = LEN_UNSET;
  double star_len_near = LEN_UNSET;
  double star_len_far = LEN_UNSET;

  double lk_delta = SCORE_OF_EMPTY_ENTRY;    // the gain over cur_lk
  double dist_score = SCORE_OF_EMPTY_ENTRY;  // larger where the tree is expected to get shorter
  double dist_half_sum = 0.0;                // from the subtree to the near side of the target
  double dist_path = 0.0;                    // from the sibling to what the walk has left behind
  int depth = 0;

  // Its place in the list when it was scored, and when it was given each kind of trial.
  int rank_listed = NO_RANK;
  int rank_local = NO_RANK;
  int rank_global = NO_RANK;
};

// A place in one of the two lists, if there is one to tell.
using CandIndex = std::optional<size_t>;

struct CandidateSearch {
  Tree* tree = nullptr;  // not owned

  // The settings of the same names, with defaults in place of the negative ones.
  size_t n_rgrft = 0;  // regrafts listed for a subtree
  size_t n_best = 0;   // of those, how many are scored in looking for the best move of all
  size_t n_optim = 0;  // moves kept for the trials
  size_t n_globl = 0;  // of those, how many get a global trial
  int max_dist = 0;    // the greatest depth of a regraft

  // Best first, and no longer than what has been entered.
  std::vector<SprCand> rgrft_cand;  // of one subtree, by dist_score
  std::vector<SprCand> optim_cand;  // of a whole pass, by lk_delta

  const Mat* seq_dist = nullptr;  // between the taxa; the tree owns it
  SquareMatrix subtree_dist;      // by node numbers
  std::vector<Node*> path;        // the walk in progress
  double cur_lk = LNL_UNSET;      // what gains are measured against

  // Counts of distance scores, local likelihoods, local trials and global trials.
  long nr_d_L = 0, nr_d_lk = 0, nr_loc = 0, nr_glb = 0;
};

// Needs a prepared tree. Unless its dist_mat still holds the distances between the taxa, they are
// computed and take its place, after which the tree has to be scored anew. There may be any number
// of these at a time, each owned by its caller.
CandidateSearch* Make_Candidate_Search(Tree* tree);
void Free_Candidate_Search(CandidateSearch* search);

// The search of a tree, for callers that name the tree where the routines of this search take the
// record. There is one at a time, kept here. Init_SPR makes it for `tree` as Make_Candidate_Search
// does, and returns it, for reading its lists or handing it to the routines that take the record;
// only Clean_SPR may release it. Every routine that is given the tree in place of the record works
// on it.
//
// Init_SPR while a search is live starts it afresh for the tree now given: empty lists, no
// distances between subtrees, counts at 0. The record stays where it is, so whoever holds it holds
// the new one. Given a tree when no search is live, or a tree other than the one the live search
// was made for, a routine ends the run as an internal error rather than reach a released or a
// foreign record. Clean_SPR when no search is live does nothing, so that releasing twice is
// harmless.
CandidateSearch* Init_SPR(Tree* tree);
void Clean_SPR(Tree* tree);

// Whether the move is worth making.
inline bool Gains(const SprCand& cand) {
  constexpr double LEAST_GAIN = 1e-5;
  return cand.lk_delta > LEAST_GAIN;
}
