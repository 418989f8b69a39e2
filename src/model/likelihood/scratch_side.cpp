/*
 * Swaps a side's arrays with spares from a stack in the workspace and swaps them back on
 * destruction, so nested objects must end in reverse order.
 */
#include "model/likelihood/scratch_side.h"

#include <utility>

#include "model/likelihood/workspace.h"

static void Exchange_With_Spare(const Side& side, SpareSide& spare) {
  std::swap(*side.partials, spare.partials);
  std::swap(side.scale, spare.scale);
}

ScratchSide::ScratchSide(Tree* tree, Edge* edge, const Node* end)
    : work_(tree->lk_workspace), edge_(edge), end_(end) {
  if (work_->spares_in_use == work_->spares.size()) {
    // Only the scale array is made here; Room_For supplies the partials when they are first
    // needed.
    work_->spares.push_back({{}, Make_Scale(work_)});
  }
  Exchange_With_Spare(Side_At(edge_, end_), work_->spares[work_->spares_in_use++]);
}

ScratchSide::~ScratchSide() {
  Exchange_With_Spare(Side_At(edge_, end_), work_->spares[--work_->spares_in_use]);
}
