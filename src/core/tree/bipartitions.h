// The split of the tips that each edge makes, and counting the splits that two trees share.
//
// Splits are compared by name, so the trees may number their tips differently. The lists point into
// the tips of their tree, and describe its topology as of the last Get_Bip.
#pragma once

#include <span>

#include "core/tree/tree.h"

using NameList = std::span<const char* const>;

// Gives the tree empty lists, which grow as they are filled and are released with it.
void Alloc_Bip(Tree* tree);

// Lists both sides of the edge a - d and of every edge beyond `d`: of all edges when `a` is a tip.
// The sides of an internal edge leave out the tips whose is_common is cleared.
void Get_Bip(Node* a, Node* d, Tree* tree);

// The sorted names on each side of an edge.
inline NameList Left_Names(const Edge* edge) { return edge->left->side_tip_names[edge->left_dir]; }
inline NameList Rght_Names(const Edge* edge) { return edge->rght->side_tip_names[edge->rght_dir]; }

// The order of the lists, byte by byte: negative, zero or positive.
int Sort_String(const char* first, const char* second);

// The same between the names that two entries of a list point to, for qsort.
inline int Sort_String(const void* first, const void* second) {
  return Sort_String(*static_cast<const char* const*>(first),
                     *static_cast<const char* const*>(second));
}

bool Same_Names(NameList first, NameList second);

// For each of `edges` that has two tips or more on both sides, adds 1 to its boot_count and to that
// of the first of `others` that makes the same split, if any does. Returns how many were matched.
int Count_Shared_Splits(std::span<Edge* const> edges, std::span<Edge* const> others);

// The same over all the edges of two trees.
void Compare_Bip(Tree* first, Tree* second);
