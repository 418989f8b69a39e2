// Scoring the listed regrafts of a subtree by likelihood. Nothing is optimised: the four lengths
// that a move changes are estimated from the distances between subtrees.
//
// Both routines work on what Calc_Tree_Length has listed, and enter the lengths and lk_delta there.
// They need all sides, cur_lk and subtree_dist to be current, and leave the tree as it was.
#pragma once

#include "search/spr/candidates/state.h"

// Scores every entry and offers it to optim_cand. Returns the first that gains.
CandIndex Est_Lk_Change(CandidateSearch* search);

// Scores the first n_best entries. Offers the best to optim_cand and returns it, gain or not.
CandIndex Best_Lk_Change(CandidateSearch* search);

// Both also on the search that Init_SPR made for `tree`. The list names its subtree already: `edge`
// and `prune_node` have to be those that Calc_Tree_Length was given, or else the run ends as an
// internal error. An empty list has nothing to check, and nothing is scored.
CandIndex Est_Lk_Change(Edge* edge, Node* prune_node, Tree* tree);
CandIndex Best_Lk_Change(Edge* edge, Node* prune_node, Tree* tree);
