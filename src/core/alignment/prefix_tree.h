// The prefix tree that tells a new column from one seen before, in one step for each taxon.
//
// A node at depth k stands for the codes of the first k taxa of a column, and a leaf for a pattern.
// Nearly all nodes have one child, so the children form a list rather than a table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/alignment/columns.h"
#include "core/alignment/cseq.h"
#include "core/settings/input.h"
#include "core/settings/model.h"

// Codes are below this number, so no node has more children.
constexpr int PNODE_SLOTS = 30;

struct Pnode {
  Pnode* child = nullptr;    // the first one
  Pnode* sibling = nullptr;  // the next child of the same parent
  int code = 0;              // of the character that leads here
  int pattern = NO_PATTERN;  // of a leaf
};

// A node without children, such as the root of an empty tree.
Pnode* Create_Pnode();

// The same, for callers that give the number of children that a node can have, which is no longer
// fixed in advance.
inline Pnode* Create_Pnode(int) { return Create_Pnode(); }

// The pattern of a column, which has a character for each taxon. A column that the tree has not
// seen becomes pattern `new_pattern`. Refuses a character that is foreign to the data type.
int Traverse_Prefix_Tree(Pnode* root, std::string_view column, Datatype datatype, int new_pattern);

// The same for the column at `position` of the raw sequences, from `node`, which stands for the
// taxa up to `taxon` (-1 for the root). Leaves the pattern in `pattern`; a new one is numbered
// `n_patterns`, which grows by one.
inline void Traverse_Prefix_Tree(int position, int taxon, int* pattern, int* n_patterns,
                                 const std::vector<Seq>& seqs, const Input* io, Pnode* node) {
  const std::string column = Column_At(seqs, static_cast<size_t>(position));
  const int first_below = taxon + 1;
  const std::string_view below = std::string_view(column).substr(static_cast<size_t>(first_below));
  *pattern = Traverse_Prefix_Tree(node, below, io->mod->datatype, *n_patterns);
  if (*pattern == *n_patterns) ++*n_patterns;
}

void Free_Prefix_Tree(Pnode* root);

// The same, for callers that also give the number of children that a node can have.
inline void Free_Prefix_Tree(Pnode* root, int) { Free_Prefix_Tree(root); }

// Releases one node, and nothing below it.
void Free_Pnode(Pnode* node);
