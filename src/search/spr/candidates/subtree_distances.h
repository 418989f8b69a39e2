// Average distances between subtrees.
//
// Two nodes stand for the two subtrees that lie beyond them, each as seen from the other. The
// average is balanced: the two halves of a subtree count the same, however many tips they have.
#pragma once

#include "search/spr/candidates/state.h"

// Fills subtree_dist for the present topology.
void Refresh_Subtree_Distances(CandidateSearch* search);

// Enters the distances from every subtree within that of `a`, away from `b`, to all outside it.
void PostOrder_v(CandidateSearch* search, const Node* a, const Edge* b);

// Enters the distances from the subtree of `a`, away from `b`, to every subtree within that of `d`,
// away from `e`. Needs those from the two halves of the subtree of `a`.
void PostOrder_w(CandidateSearch* search, const Node* a, const Edge* b, const Node* d,
                 const Edge* e);

// Both also on the search that Init_SPR made for `tree`.
void PostOrder_v(Tree* tree, const Node* a, const Edge* b);
void PostOrder_w(Tree* tree, const Node* a, const Edge* b, const Node* d, const Edge* e);

inline double Subtree_Dist(const CandidateSearch* search, const Node* x, const Node* y) {
  return search->subtree_dist[x->num][y->num];
}

// The distance between the two halves of the subtree of `node` seen from `parent`; 0 at a tip.
double Subtree_Width(const CandidateSearch* search, const Node* parent, const Node* node);
