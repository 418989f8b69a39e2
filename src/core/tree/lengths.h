// The branch lengths of a tree taken as a whole.
//
// A tree is read and written with lengths in substitutions per site. While it is worked on they
// are per variable site, and so longer by 1 / (1 - pinv).
#pragma once

#include <cstddef>
#include <vector>

#include "core/tree/tree.h"

// From working lengths to written ones, and back, by the pinv of the tree's model.
// Working lengths are kept within their bounds, and so are finite even when pinv is 1.
void Br_Len_Involving_Invar(Tree* tree);
void Br_Len_Not_Involving_Invar(Tree* tree);

// The sum of the lengths, which is also left in tree_size.
double Get_Tree_Size(Tree* tree);

// Copy every length to the edge's saved_length, and back.
void Record_Br_Len(Tree* tree);
void Restore_Br_Len(Tree* tree);

// The same through an array by edge number, which Record_Br_Len sizes.
void Record_Br_Len(std::vector<double>& lengths, const Tree* tree);
void Restore_Br_Len(const std::vector<double>& lengths, Tree* tree);

// The first two, for callers that give a null pointer for the array.
inline void Record_Br_Len(std::nullptr_t, Tree* tree) { Record_Br_Len(tree); }
inline void Restore_Br_Len(std::nullptr_t, Tree* tree) { Restore_Br_Len(tree); }
