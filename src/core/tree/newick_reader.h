// Reading a tree in Newick form, in time proportional to its text and however deeply it nests.
#pragma once

#include <cstdio>
#include <string_view>

#include "core/tree/tree.h"

// The unrooted binary tree that `text` describes: a root is removed, and a node of higher degree is
// resolved by branches of length 0. Malformed text is refused.
//
// Tips, internal nodes and edges are each numbered in the order of the text. Every node but the
// outermost has its parent in slot 0, and branch_len keeps the lengths as they were given.
Tree* Read_Tree(std::string_view text);

// Never part of a text in UTF-8 or ASCII, but the mark that opens one in a wider encoding: no tree
// is looked for beyond it.
constexpr int NON_TEXT_BYTE = 0xFF;

// The next tree of the file, from a "(" to a ";" or the end of the file, or null when there is
// none. Blanks, tabs and line ends are dropped wherever they stand.
Tree* Read_Tree_File(FILE* stream);
