/*
 * Gathers the edges of a subtree in walk order, sets their distances from a starting edge, and
 * sorts them by the first of these.
 */
#include "search/spr/candidates/edge_lists.h"

#include <utility>

#include "core/tree/sides.h"
#include "core/tree/subtree_walk.h"

void Get_List_Of_Adjacent_Targets(const Node* a, Node* d, std::vector<Target>& targets) {
  Pre_Order_Sides(a, d, [&](Edge* edge, const Node* near) {
    targets.push_back({Other_End(edge, near), edge});
  });
}

void Get_List_Of_Target_Edges(const Node* a, Node* d, std::vector<Edge*>& edges) {
  Pre_Order_Sides(a, d, [&](Edge* edge, const Node*) { edges.push_back(edge); });
}

void Get_Dist_Btw_Edges(const Node* a, const Node* d) {
  std::vector<const Edge*> path = {Edge_Between(a, d)};  // the edges on the way to the step taken
  Walk_Subtree(
      a, d,
      [&](const Node* from, const Node* to) {
        Edge* edge = Edge_Between(from, to);
        // The edge before this one on the path already has its values. Counting on from 0 and 0,
        // edges of length 0.2 and then 0.4 get 1 and 0.1, then 2 and 0.3.
        edge->topo_dist = path.back()->topo_dist + 1;
        edge->len_dist = path.back()->len_dist + edge->length / 2;
        path.push_back(edge);
        return true;
      },
      [&](const Node*, const Node*) { path.pop_back(); });
}

void Sort_List_Of_Adjacent_Targets(std::span<Edge*> edges) {
  for (size_t i = 0; i < edges.size(); ++i) {
    // Taken by reference, so the swap reorders the caller's array. Edges of equal topo_dist may
    // change places.
    for (Edge*& later : edges.subspan(i + 1)) {
      if (later->topo_dist < edges[i]->topo_dist) std::swap(later, edges[i]);
    }
  }
}
