/*
 * Rescales, sums, saves and restores the branch lengths of a tree.
 */
#include "core/tree/lengths.h"

#include "core/base/limits.h"

// With pinv 0.2, a working length of 0.5 is written as 0.4, and 0.4 / 0.8 gives 0.5 again. Both
// directions need the tree's model, and only the way back clamps.
void Br_Len_Involving_Invar(Tree* tree) {
  for (Edge* edge : Edges(tree)) edge->length *= 1.0 - tree->mod->pinv;
}

void Br_Len_Not_Involving_Invar(Tree* tree) {
  for (Edge* edge : Edges(tree)) edge->length = Clamp_Length(edge->length / (1 - tree->mod->pinv));
}

double Get_Tree_Size(Tree* tree) {
  tree->tree_size = 0.0;
  for (const Edge* edge : Edges(tree)) tree->tree_size += edge->length;
  return tree->tree_size;
}

void Record_Br_Len(Tree* tree) {
  for (Edge* edge : Edges(tree)) edge->saved_length = edge->length;
}

void Restore_Br_Len(Tree* tree) {
  for (Edge* edge : Edges(tree)) edge->length = edge->saved_length;
}

void Record_Br_Len(std::vector<double>& lengths, const Tree* tree) {
  // Entries are indexed by edge number, so the numbers must run from 0 to the count less one.
  lengths.resize(Edges(tree).size());
  for (const Edge* edge : Edges(tree)) lengths[edge->num] = edge->length;
}

void Restore_Br_Len(const std::vector<double>& lengths, Tree* tree) {
  for (Edge* edge : Edges(tree)) edge->length = lengths[edge->num];
}
