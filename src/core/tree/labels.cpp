/*
 * Manages the text labels on edges and searches them edge by edge.
 */
#include "core/tree/labels.h"

#include <algorithm>

void Make_New_Edge_Label(Edge* edge) { edge->labels.reserve(edge->labels.size() + LABEL_BLOCK); }

// Assigning an empty vector gives back the capacity, which clear() would keep.
void Free_Edge_Labels(Edge* edge) { edge->labels = std::vector<std::string>(); }

Edge* Find_Edge_With_Label(std::string_view label, const Tree* tree) {
  for (Edge* edge : Edges(tree)) {
    if (std::ranges::find(edge->labels, label) != edge->labels.end()) return edge;
  }
  return nullptr;
}
