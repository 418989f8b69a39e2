// Weighted parsimony: a side holds, for each pattern and each state at its node, the least cost of
// its subtree.
#pragma once

#include "core/tree/sides.h"

// The cost of a state that a tip does not allow. Twice this still fits an int.
constexpr int PARS_COST_MAX = 1000000000;

// Fills step_matrix with the cost of each change, for the tree's data type.
void Get_Step_Mat(Tree* tree);

void Weighted_Join(const Side& first, const Side& second, const Side& joined, const Tree* tree);

// The score of the edge between two sides. Also fills pattern_pars.
int Weighted_Score(const Side& first, const Side& second, Tree* tree);
