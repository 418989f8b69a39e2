// Writing a tree in Newick form.
//
// Children come in slot order and lengths as they stand, with ten decimals. The switches
// write_boot, write_support and write_labels of the tree say what else a branch carries.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/tree/tree.h"

// The unrooted form, ended by ";". A root laid over the tree is removed.
std::string Write_Tree(Tree* tree);

// Writes that text as one line.
void Print_Tree(FILE* stream, Tree* tree);

// Appends the subtree of `node` and a ",". `parent` is a neighbour of the node, or the root.
void R_wtree(const Node* parent, const Node* node, std::string& text, const Tree* tree);

// Ten labels or more on one branch are written as a single one that counts them, "12_labels".
bool Is_Label_Count(std::string_view label);
