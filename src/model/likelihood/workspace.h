// How a tree's site patterns are laid out as the kernels' columns, and the kernels' scratch space.
// For the files of this folder only.
#pragma once

#include <vector>

#include "core/tree/sides.h"
#include "model/kernels/kernels.h"

constexpr int NO_PATTERN = -1;

struct LkWorkspace {
  // Patterns of weight 0 get no column, and those of weight 1, which can share a logarithm, come
  // last. Blank columns at the front make up a whole number of blocks.
  std::vector<int> pattern_of_column;
  std::vector<int> pattern_weights;  // as they were when the columns were laid out
  AlignedArray<double> weights;
  AlignedArray<uint8_t> invar_states;
  Layout layout = {};

  AlignedArray<double> code_table;
  AlignedArray<double> tip_products;
  AlignedArray<double> terms;
  std::vector<double> factors;
};

// The columns that a side has room for.
size_t Column_Capacity(const Tree* tree);

LkWorkspace* Make_Lk_Workspace(const Tree* tree);

// Lays the columns out for the present weights. The tips must then be filled again.
void Lay_Out_Columns(Tree* tree);

inline SideData Data_Of(const Side& side) {
  return {side.partials ? side.partials->values.data() : nullptr,
          side.scale ? side.scale->data() : nullptr,
          side.tip_vec ? side.tip_vec->values.data() : nullptr};
}

inline Stamp Stamp_Of(const Side& side) {
  return side.partials ? side.partials->stamp : side.tip_vec->stamp;
}
