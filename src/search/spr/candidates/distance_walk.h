// Listing the regrafts of a subtree by distances alone.
//
// A regraft is a series of interchanges, each carrying the subtree past one more sibling. What one
// of them takes off the length of the tree follows from four distances between subtrees.
#pragma once

#include "search/spr/candidates/state.h"

// Fills rgrft_cand with the best regrafts, no deeper than max_dist, of the subtree that hangs by
// `edge` from the internal node `prune_node`. Needs subtree_dist to be current.
void Calc_Tree_Length(Edge* edge, Node* prune_node, CandidateSearch* search);
void Calc_Tree_Length(Edge* edge, Node* prune_node, Tree* tree);  // on the search of Init_SPR

// What a walk carries from one depth to the next.
struct DistanceWalk {
  Edge* prune_edge;
  const Node* left_behind;  // the neighbour of the pruned node that the walk leads away from
  double dist_behind;       // from the subtree to all that has been left behind
  double score_two_back;
  double score_one_back;
};

// Scores the edges beyond the last node of the search's path, which starts at the pruned node.
void Tree_Length(const DistanceWalk& walk, CandidateSearch* search);
