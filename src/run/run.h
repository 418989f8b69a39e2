// Where a run stands: shared by the loop over data sets and trees, and by the starts within it.
#pragma once

#include <ctime>
#include <string>

#include "core/base/limits.h"
#include "core/settings/input.h"

// What the supports need of a start, once later ones have used the model and the tree file.
struct BestStart {
  std::string tree;  // in Newick form; empty before the first start of a data set
  double lnL = LNL_UNSET;
  Model* mod = nullptr;  // holds its fitted parameters; owned
  int user_tree_index = 0;
};

struct Run {
  Input* io = nullptr;
  int data_set = 0;        // counted from 1
  time_t start_time = 0;   // of the latest start
  bool under_way = false;  // the first start has a tree, and the output files are open
  bool warned_of_fixed_topology = false;
  BestStart best;  // of the data set so far
};
