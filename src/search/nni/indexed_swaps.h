// The stored swaps of a round, for callers that keep its edges in an array of their own and name
// its entries by index. No option leads here.
#pragma once

#include <span>

#include "core/tree/tree.h"

// Writes the edges that a round would select to the start of `edges`, which has room for every
// internal edge, and their number to *count. Raises the scores of ties as the other form does.
void Select_Edges_To_Swap(const Tree* tree, std::span<Edge*> edges, int* count);

// Make, or undo, the stored swaps of the entries from beg up to end - 1 or, when beg > end, from
// beg - 1 down to end, one at a time in that order. Swap_N_Branch gives each edge its best_len,
// Unswap_N_Branch its saved_length. Equal ends touch nothing.
void Swap_N_Branch(Tree* tree, std::span<Edge* const> edges, int beg, int end);
void Unswap_N_Branch(Tree* tree, std::span<Edge* const> edges, int beg, int end);

// Makes the stored swaps of the entries from beg up to end - 1, and counts them in n_swap.
void Make_N_Swap(Tree* tree, std::span<Edge* const> edges, int beg, int end);
