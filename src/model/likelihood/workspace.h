// How a tree's site patterns are laid out as the kernels' columns, and the kernels' scratch space.
// For the files of this folder only.
#pragma once

#include <vector>

#include "core/tree/sides.h"
#include "model/kernels/kernels.h"
#include "model/likelihood/profile_plan.h"

// What Total_Lk keeps from one call to the next.
struct ProfileCache {
  Arena memory;
  ProfilePlan plan;
  std::vector<Profiles> stores;
  Stamp plan_stamp = NO_STAMP, values_stamp = NO_STAMP;
};

struct SpareSide {
  Stamped<double> partials;
  int32_t* scale;
};

struct LkWorkspace {
  Arena memory;     // holds every array of the sides and edges too
  size_t capacity;  // the columns that a side has room for

  // Patterns of weight 0 get no column, and those of weight 1, which can share a logarithm, come
  // last. Blank columns at the front make up a whole number of blocks.
  std::vector<int> pattern_of_column;
  std::vector<int> pattern_weights;  // as they were when the columns were laid out
  std::span<double> weights;
  std::span<uint8_t> invar_states;
  Layout layout;

  Terms terms;  // with room for the most that any use needs
  std::vector<double> factors;
  std::vector<SpareSide> spares;
  size_t spares_in_use;
  ProfileCache profiles;
};

LkWorkspace* Make_Lk_Workspace(const Tree* tree);

// Partials get their memory when they are first written: fitting a fixed topology, for one, never
// needs two thirds of them.
double* Room_For(Stamped<double>* partials, LkWorkspace* work);

int32_t* Make_Scale(LkWorkspace* work);

// Lays the columns out for the present weights. The tips must then be filled again.
void Lay_Out_Columns(Tree* tree);

// The character code of a tip in each column.
std::vector<uint8_t> Codes_Of_Tip(const Tree* tree, const Node* tip);

inline SideData Data_Of(const Side& side) {
  return {side.partials ? side.partials->values.data() : nullptr, side.scale,
          side.tip_vec ? side.tip_vec->values.data() : nullptr};
}

inline Stamp Stamp_Of(const Side& side) {
  return side.partials ? side.partials->stamp : side.tip_vec->stamp;
}
