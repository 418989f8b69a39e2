#include "search/spr/candidates/subtree_distances.h"

#include "core/tree/subtree_walk.h"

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

// Each subtree is entered after those within it.
void PostOrder_v(CandidateSearch* search, const Node* a, const Edge* b) {
  const Node* parent = Other_End(b, a);
  Post_Order_Steps(parent, a, [&](const Node* from, const Node* to) {
    PostOrder_w(search, to, Edge_Between(from, to), from, Edge_Between(from, to));
  });
  PostOrder_w(search, a, b, parent, b);
}

// The distance between the subtrees of `a`, away from `b`, and of `d`, away from `e`.
static void Enter_Distance(CandidateSearch* search, const Node* a, const Edge* b, const Node* d,
                           const Edge* e) {
  const double distance = !Is_Tip(a)   ? Mean_Of_Halves(search, a, b, d)
                          : !Is_Tip(d) ? Mean_Of_Halves(search, d, e, a)
                                       : search->seq_dist->distances[a->num][d->num];
  search->subtree_dist[a->num][d->num] = search->subtree_dist[d->num][a->num] = distance;
}

void PostOrder_w(CandidateSearch* search, const Node* a, const Edge* b, const Node* d,
                 const Edge* e) {
  Post_Order_Steps(Other_End(e, d), d, [&](const Node* from, const Node* to) {
    Enter_Distance(search, a, b, to, Edge_Between(from, to));
  });
  Enter_Distance(search, a, b, d, e);
}

double Subtree_Width(const CandidateSearch* search, const Node* parent, const Node* node) {
  if (Is_Tip(node)) return 0.0;
  const auto [first, second] = Slots_Away_From(node, parent);
  return Subtree_Dist(search, node->v[first], node->v[second]);
}
