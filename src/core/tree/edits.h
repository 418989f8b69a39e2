// The moves that change a topology in place, each in constant time.
//
// An edit keeps slots, edge ends and lengths consistent, and keeps the side arrays of every subtree
// that it leaves whole with that subtree. The sides that face the change are for the caller to
// refresh, as are the P matrices and the direction table.
#pragma once

#include "core/tree/tree.h"

// On the path a - b - c - d, hangs `a` on `c` and `d` on `b`, each by its own edge.
// Swap(d, b, c, a) undoes it. Slots that were in the order of Update_Dirs stay so.
void Swap(Node* a, Node* b, Node* c, Node* d);

// The same, for callers that also pass the tree.
inline void Swap(Node* a, Node* b, Node* c, Node* d, Tree*) { Swap(a, b, c, d); }

struct PrunePoint {
  Edge* joined;    // closes the gap, with the length of both edges
  Edge* residual;  // left over, to be handed to Graft_Subtree
};

// Detaches the internal node `a` together with everything beyond its neighbour `d`. Its two other
// neighbours, which must not both be tips, are joined by the edge of the lower-numbered one.
PrunePoint Prune_Subtree(Node* a, Node* d);

// The same, leaving the two edges in `joined` and `residual` where they are not null, for callers
// that also pass the tree.
inline void Prune_Subtree(Node* a, Node* d, Edge** joined, Edge** residual, Tree*) {
  const PrunePoint point = Prune_Subtree(a, d);
  if (joined) *joined = point.joined;
  if (residual) *residual = point.residual;
}

// Inserts the pruned node `a` in the middle of `target`. The lower-numbered end keeps `target` and
// takes the first free slot of `a`; the other end is reached by `residual`.
// Neither pruning nor grafting keeps the order of Update_Dirs.
void Graft_Subtree(Edge* target, Node* a, Edge* residual);

// The same, for callers that also pass the tree.
inline void Graft_Subtree(Edge* target, Node* a, Edge* residual, Tree*) {
  Graft_Subtree(target, a, residual);
}

// The end that two adjacent edges share.
Node* Common_Nodes_Btw_Two_Edges(const Edge* first, const Edge* second);
