// Where a run stands: shared by the loop over data sets and trees, and by the starts within it.
#pragma once

#include <ctime>
#include <string>

#include "core/base/limits.h"
#include "core/settings/input.h"

struct Run {
  Input* io = nullptr;
  int data_set = 0;       // counted from 1
  time_t start_time = 0;  // of the latest start
  bool memory_checked = false;

  // The best start of the data set so far.
  std::string best_tree;
  double best_lnL = LNL_UNSET;
};
