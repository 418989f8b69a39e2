#include "search/spr/candidates/edge_lists.h"

#include <utility>

#include "core/tree/sides.h"

void Get_List_Of_Adjacent_Targets(const Node* a, Node* d, std::vector<Target>& targets) {
  Pre_Order_Sides(a, d, [&](Edge* edge, const Node* near) {
    targets.push_back({Other_End(edge, near), edge});
  });
}

void Get_List_Of_Target_Edges(const Node* a, Node* d, std::vector<Edge*>& edges) {
  Pre_Order_Sides(a, d, [&](Edge* edge, const Node*) { edges.push_back(edge); });
}

void Get_Dist_Btw_Edges(const Node* a, const Node* d) {
  if (Is_Tip(d)) return;
  const Edge* parent = Edge_Between(a, d);
  for (int slot : Slots_Away_From(d, a)) {
    Edge* edge = d->b[slot];
    edge->topo_dist = parent->topo_dist + 1;
    edge->len_dist = parent->len_dist + edge->length / 2;
    Get_Dist_Btw_Edges(d, d->v[slot]);
  }
}

void Sort_List_Of_Adjacent_Targets(std::span<Edge*> edges) {
  for (size_t i = 0; i < edges.size(); ++i) {
    for (Edge*& later : edges.subspan(i + 1)) {
      if (later->topo_dist < edges[i]->topo_dist) std::swap(later, edges[i]);
    }
  }
}
