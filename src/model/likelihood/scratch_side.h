// Working on a side without losing what it held.
#pragma once

#include "core/tree/tree.h"

// For as long as it lives, the side of `edge` at the internal node `end` has spare arrays in place
// of its own. What a search computes only in passing thus goes to memory that is still in cache,
// and the side is as current afterwards as it was before.
//
// Edits made meanwhile must have been undone when it ends.
class ScratchSide {
 public:
  ScratchSide(Tree* tree, Edge* edge, const Node* end);
  ScratchSide(const ScratchSide&) = delete;
  ~ScratchSide();

 private:
  LkWorkspace* work_;
  Edge* edge_;
  const Node* end_;
};
