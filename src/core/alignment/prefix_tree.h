// The prefix tree that tells a new column from one seen before, in one step for each taxon.
//
// A node at depth k stands for the codes of the first k taxa of a column, and a leaf for a pattern.
// Nearly all nodes have one child, so the children form a list rather than a table.
#pragma once

#include <string_view>

#include "core/alignment/cseq.h"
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

// The pattern of a column, which has a character for each taxon. A column that the tree has not
// seen becomes pattern `new_pattern`. Refuses a character that is foreign to the data type.
int Traverse_Prefix_Tree(Pnode* root, std::string_view column, Datatype datatype, int new_pattern);

void Free_Prefix_Tree(Pnode* root);

// Releases one node, and nothing below it.
void Free_Pnode(Pnode* node);
