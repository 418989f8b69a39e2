/*
 * Compares the tips and splits of two trees, looks up a split in one tree, and orders edges by how
 * evenly they split it. The comparison only filters edges; Count_Shared_Splits does the matching
 * and also raises boot_count on both edges of a match. Get_Bip lists tips by the is_common marks
 * set here, so new marks show in the lists only once it runs again.
 */
#include "core/tree/bipartition_queries.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/base/console.h"

void Find_Common_Tips(Tree* first, Tree* second) {
  std::unordered_map<std::string_view, Node*> tips_of_second;
  for (Node* tip : Tips(second)) {
    // Cleared first because the loop over the other tree only sets marks here, and old ones would
    // otherwise stay.
    tip->is_common = false;
    tips_of_second.emplace(tip->name, tip);
  }
  for (Node* tip : Tips(first)) {
    const auto namesake = tips_of_second.find(tip->name);
    tip->is_common = namesake != tips_of_second.end();
    if (tip->is_common) namesake->second->is_common = true;
  }
}

static std::vector<Edge*> Internal_Edges_Longer_Than(double threshold, const Tree* tree) {
  std::vector<Edge*> edges;
  for (Edge* edge : Edges(tree)) {
    if (Is_Internal(edge) && edge->length > threshold) edges.push_back(edge);
  }
  return edges;
}

double Compare_Bip_On_Existing_Edges(double threshold, Tree* first, Tree* second) {
  const std::vector<Edge*> edges = Internal_Edges_Longer_Than(threshold, first);
  const std::vector<Edge*> others = Internal_Edges_Longer_Than(threshold, second);
  const double n_shared = Count_Shared_Splits(edges, others);
  Tazro_Printf("\n. rf= %f n_edges1=%zu n_edges2=%zu", n_shared, edges.size(), others.size());
  const size_t n_comparable = std::min(edges.size(), others.size());
  // With 5 and 4 edges of which 3 are shared, this is 1 - 3/4 = 0.25.
  return n_comparable == 0 ? 0.0 : 1.0 - n_shared / static_cast<double>(n_comparable);
}

int Find_Bipartition(NameList names, const Tree* tree) {
  int n_sides = 0;
  for (const Edge* edge : Edges(tree)) {
    n_sides += Same_Names(Left_Names(edge), names) + Same_Names(Rght_Names(edge), names);
  }
  return n_sides;
}

// Of six tips, 1 against 5 gives 5 and 3 against 3 gives 9, so even splits sort last.
static size_t Depth(const Edge* edge) { return Left_Names(edge).size() * Rght_Names(edge).size(); }

// Ties are many, and plain exchanges leave them in the same order under every standard library.
void Sort_Edges_Depth(std::span<Edge*> edges) {
  for (size_t place = 0; place < edges.size(); ++place) {
    for (Edge*& later : edges.subspan(place + 1)) {
      if (Depth(later) < Depth(edges[place])) std::swap(later, edges[place]);
    }
  }
}
