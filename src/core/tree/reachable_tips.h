// For every slot of every node, the list of the tips that lie beyond it.
//
// The lists take room in proportion to the square of the number of taxa, so a tree has them only
// once a routine here needs them; Fill_Dir_Table makes none. They describe the topology at the time
// when they were filled.
#pragma once

#include <span>

#include "core/tree/tree.h"

// Gives every node three empty lists of its own.
void Make_List_Of_Reachable_Tips(Tree* tree);

// Makes every node of `borrower` use the very lists of the node of that number in `lender`.
void Share_List_Of_Reachable_Tips_Struct(const Tree* lender, Tree* borrower);

// Fills all the lists.
void Get_List_Of_Reachable_Tips(Tree* tree);

// Its two passes. The first fills the list of `a` toward `d`, and those beyond `d` that point away
// from `a`. The second fills those that point back, from `d` onward, and needs the first.
void Get_List_Of_Reachable_Tips_Post(Node* a, Node* d);
void Get_List_Of_Reachable_Tips_Pre(Node* a, Node* d);

// The same two, for callers that also pass the tree.
inline void Get_List_Of_Reachable_Tips_Post(Node* a, Node* d, Tree*) {
  Get_List_Of_Reachable_Tips_Post(a, d);
}
inline void Get_List_Of_Reachable_Tips_Pre(Node* a, Node* d, Tree*) {
  Get_List_Of_Reachable_Tips_Pre(a, d);
}

// The number of pairs of equal entries.
int Compare_List_Of_Reachable_Tips(std::span<Node* const> first, std::span<Node* const> second);

// The same between the first `first_count` and `second_count` entries of two lists.
inline int Compare_List_Of_Reachable_Tips(std::span<Node* const> first, int first_count,
                                          std::span<Node* const> second, int second_count) {
  return Compare_List_Of_Reachable_Tips(first.first(first_count), second.first(second_count));
}

struct MutualDirection {
  int first_slot = 0;   // of the first node, toward the second
  int second_slot = 0;  // of the second node, toward the first
};

// The way between two internal nodes in the present topology; needs neither the lists nor the
// direction table. Both slots are 0 for the same node.
MutualDirection Find_Mutual_Direction(const Node* first, const Node* second);

// The same, leaving the two slots in `first_slot` and `second_slot`.
inline void Find_Mutual_Direction(const Node* first, const Node* second, int* first_slot,
                                  int* second_slot) {
  const MutualDirection way = Find_Mutual_Direction(first, second);
  *first_slot = way.first_slot;
  *second_slot = way.second_slot;
}
