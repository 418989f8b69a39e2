#include "search/spr/candidates/subtree_distances.h"

// The mean distance to `other` from the two halves of the subtree of `node`, away from `edge`.
static double Mean_Of_Halves(const CandidateSearch* search, const Node* node, const Edge* edge,
                             const Node* other) {
  const auto [first, second] = Slots_Away_From(node, Other_End(edge, node));
  return (Subtree_Dist(search, node->v[first], other) +
          Subtree_Dist(search, node->v[second], other)) /
         2;
}

void Refresh_Subtree_Distances(CandidateSearch* search) {
  const Node* tip = search->tree->nodes[0];
  PostOrder_v(search, tip->v[0], tip->b[0]);
}

void PostOrder_v(CandidateSearch* search, const Node* a, const Edge* b) {
  const Node* parent = Other_End(b, a);
  if (!Is_Tip(a)) {
    for (int slot : Slots_Away_From(a, parent)) PostOrder_v(search, a->v[slot], a->b[slot]);
  }
  PostOrder_w(search, a, b, parent, b);
}

void PostOrder_w(CandidateSearch* search, const Node* a, const Edge* b, const Node* d,
                 const Edge* e) {
  if (!Is_Tip(d)) {
    for (int slot : Slots_Away_From(d, Other_End(e, d))) {
      PostOrder_w(search, a, b, d->v[slot], d->b[slot]);
    }
  }
  const double distance = !Is_Tip(a)   ? Mean_Of_Halves(search, a, b, d)
                          : !Is_Tip(d) ? Mean_Of_Halves(search, d, e, a)
                                       : search->seq_dist->distances[a->num][d->num];
  search->subtree_dist[a->num][d->num] = search->subtree_dist[d->num][a->num] = distance;
}

double Subtree_Width(const CandidateSearch* search, const Node* parent, const Node* node) {
  if (Is_Tip(node)) return 0.0;
  const auto [first, second] = Slots_Away_From(node, parent);
  return Subtree_Dist(search, node->v[first], node->v[second]);
}
