// Walking a subtree without recursion.
//
// A tree can be as deep as it has taxa (a caterpillar, or a sampled epidemic, comes close), far
// deeper than the call stack can follow. Every walk over a subtree therefore keeps a stack of its
// own, on the heap, and visits the nodes in the order that the plain recursion would.
#pragma once

#include <vector>

#include "core/tree/tree.h"

// Walks the subtree of `node` seen from `parent`, depth first: from each internal node reached, it
// steps on to every neighbour in slot order, but for the one that it came from and the one across
// `barrier` (the root edge of a rooted view, or none). A null `parent` lets the walk leave `node`
// by every slot that holds a neighbour.
//
// For each step from a node to a neighbour, enter(from, to) is called before the steps beyond `to`,
// and leave(from, to) after them. The steps beyond `to` are taken only where `to` is internal and
// enter returned true. The walk takes no step into `node` itself, so the caller does what the start
// needs; nothing is walked beyond a tip.
//
// `N` is Node or const Node, and the callbacks receive pointers of that kind. The walk reads the
// neighbour in a slot when it comes to that slot, and the edge there as well where it has a
// barrier, and it reads nothing of `to` once it has called leave(from, to). A callback may change
// all but what the walk is still to read: it may empty the slot of `from` that holds `to`, fill in
// the edges during a walk without a barrier, or release a node that the walk has left.
template <typename N, typename Enter, typename Leave>
void Walk_Subtree(const Node* parent, N* node, const Enter& enter, const Leave& leave,
                  const Edge* barrier = nullptr) {
  if (Is_Tip(node)) return;
  struct Frame {
    const Node* parent;
    N* node;
    int next_slot;
  };
  std::vector<Frame> stack;
  stack.push_back({parent, node, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next_slot == N_SLOTS) {
      N* done = top.node;
      stack.pop_back();
      if (!stack.empty()) leave(stack.back().node, done);
      continue;
    }
    const int slot = top.next_slot++;
    N* from = top.node;
    N* to = from->v[slot];
    if (to == top.parent || (barrier && from->b[slot] == barrier)) continue;
    if (enter(from, to) && !Is_Tip(to)) {
      stack.push_back({from, to, 0});  // `top` is not used again
    } else {
      leave(from, to);
    }
  }
}

// Calls visit(from, to) for every step of the walk, each before those beyond it.
template <typename N, typename Visit>
void Pre_Order_Steps(const Node* parent, N* node, const Visit& visit,
                     const Edge* barrier = nullptr) {
  Walk_Subtree(
      parent, node,
      [&](N* from, N* to) {
        visit(from, to);
        return true;
      },
      [](N*, N*) {}, barrier);
}

// Calls visit(from, to) for every step of the walk, each after those beyond it.
template <typename N, typename Visit>
void Post_Order_Steps(const Node* parent, N* node, const Visit& visit,
                      const Edge* barrier = nullptr) {
  Walk_Subtree(
      parent, node, [](N*, N*) { return true; }, visit, barrier);
}
