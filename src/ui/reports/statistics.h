// The statistics report: how a tree was obtained, how well it fits, and the fitted parameters.
#pragma once

#include <cstdio>
#include <ctime>

#include "core/tree/tree.h"

// Appends the section of one start. Data sets count from 1; `start_index` counts the random starts
// or the user trees from 0. Needs c_lnL, c_pars and tree_size to be current. Refreshes the tree's
// unconstrained_lnL and, under a model with relative rates, pair_rr and rate_matrix.
void Print_Fp_Out(FILE* stream, time_t start, time_t end, Tree* tree, const Input* io, int data_set,
                  int start_index);
