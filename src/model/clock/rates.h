// A molecular clock on a rooted tree: an edge is as long as the time it spans, times its rate.
#pragma once

#include <vector>

#include "core/tree/tree.h"

constexpr double NEUTRAL_RATE = 1.0;

struct Rates {
  double clock_rate = NEUTRAL_RATE;
  std::vector<double> edge_rate;  // by edge number; a multiplier of the clock rate
  std::vector<double> node_time;  // by node number, the root's included; larger toward the root
};

// Neutral rates, and every time 0. The caller puts the record in the tree's `rates`, and releases
// it.
Rates* Make_Rates(const Tree* tree);
void Free_Rates(Rates* rates);

// The same, with a first argument that it does not read.
inline void Free_Rates(const void*, Rates* rates) { Free_Rates(rates); }
