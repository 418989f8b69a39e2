// Further questions about the splits of trees. All but Find_Common_Tips need Get_Bip first.
#pragma once

#include <span>

#include "core/tree/bipartitions.h"

// Marks as common the tips whose names are in both trees, and no others.
void Find_Common_Tips(Tree* first, Tree* second);

// As Compare_Bip, between the internal edges longer than `threshold`. Prints the counts and returns
// the share of such edges left unmatched in the tree that has fewer: 0 when it has none.
double Compare_Bip_On_Existing_Edges(double threshold, Tree* first, Tree* second);

// The number of edge sides that hold exactly the sorted `names`.
int Find_Bipartition(NameList names, const Tree* tree);

// The same for the first `size` of the names.
inline int Find_Bipartition(NameList names, int size, const Tree* tree) {
  return Find_Bipartition(names.first(size), tree);
}

// Sorts edges from the rim of their tree to its middle, by the product of the sizes of their sides.
void Sort_Edges_Depth(std::span<Edge*> edges);

// The same for the first `count` edges, for callers that also pass the tree.
inline void Sort_Edges_Depth(const Tree*, std::span<Edge*> edges, int count) {
  Sort_Edges_Depth(edges.first(count));
}
