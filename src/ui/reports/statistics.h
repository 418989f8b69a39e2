// The statistics report: how a tree was obtained, how well it fits, and the fitted parameters.
#pragma once

#include <cstdio>
#include <ctime>

#include "core/tree/tree.h"

// Appends the section of one start. Data sets count from 1, and the random starts and the user
// trees from 0; the ordinary start that follows the random starts keeps the index of the last. A
// random start is named by its number, any other start by its tree. The banner heads the section of
// start 0 of tree 0. Needs c_lnL, c_pars and tree_size to be current. Refreshes the tree's
// unconstrained_lnL and, under a model with relative rates, pair_rr and rate_matrix.
void Print_Fp_Out(FILE* stream, time_t start, time_t end, Tree* tree, const Input* io, int data_set,
                  int start_index, int tree_index);

// The same where one index counts the starts, random or of the user's trees.
inline void Print_Fp_Out(FILE* stream, time_t start, time_t end, Tree* tree, const Input* io,
                         int data_set, int start_index) {
  Print_Fp_Out(stream, start, end, tree, io, data_set, start_index, start_index);
}
