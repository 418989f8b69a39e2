// The two sides of an edge.
//
// Cutting an edge leaves two subtrees. The side at an end of the edge describes the subtree that
// holds that end, given the state there. A side is current when it agrees with the present
// topology, lengths and model; the side at a tip always is.
#pragma once

#include <utility>

#include "core/tree/subtree_walk.h"
#include "core/tree/tree.h"

// The six arrays of one side, which travel together when an edit moves a subtree.
struct Side {
  Stamped<double>*& partials;  // null at a tip, unless double_tip_lk is set
  int32_t*& scale;             // powers of two taken out of partials; null at a tip
  Stamped<uint8_t>*& tip_vec;  // character codes of a tip that has no partials
  Stamped<uint32_t>*& ui;      // Fitch sets by pattern, a bit for each state
  int*& steps;                 // Fitch steps by pattern
  Stamped<int>*& p_pars;       // weighted costs [pattern][state]; null unless g_pars is set
};

inline Side Left_Side(Edge* e) {
  return {e->left_partials, e->left_scale, e->left_tip_vec,
          e->left_ui,       e->left_steps, e->left_p_pars};
}

inline Side Rght_Side(Edge* e) {
  return {e->rght_partials, e->rght_scale, e->rght_tip_vec,
          e->rght_ui,       e->rght_steps, e->rght_p_pars};
}

inline Side Side_At(Edge* edge, const Node* end) {
  return end == edge->left ? Left_Side(edge) : Rght_Side(edge);
}

// The side of the edge in `slot` that lies away from `node`.
inline Side Side_Beyond(const Node* node, int slot) {
  return Side_At(node->b[slot], node->v[slot]);
}

inline void Exchange_Sides(const Side& first, const Side& second) {
  std::swap(first.partials, second.partials);
  std::swap(first.scale, second.scale);
  std::swap(first.tip_vec, second.tip_vec);
  std::swap(first.ui, second.ui);
  std::swap(first.steps, second.steps);
  std::swap(first.p_pars, second.p_pars);
}

// The two passes that make sides current. Each calls update(edge, end) for a side only after the
// two sides that it is computed from.

// Visits the side at `node` of its edge to `parent`, and all the sides that feed it.
template <typename Update>
void Post_Order_Sides(const Node* parent, Node* node, const Update& update) {
  if (Is_Tip(node)) return;
  Post_Order_Steps(parent, node, [&](Node* from, Node* to) {
    if (!Is_Tip(to)) update(Edge_Between(to, from), to);
  });
  update(Edge_Between(node, parent), node);
}

// Visits, on every edge beyond `node`, the side that holds `parent`.
template <typename Update>
void Pre_Order_Sides(const Node* parent, Node* node, const Update& update) {
  Pre_Order_Steps(parent, node,
                  [&](Node* from, Node* to) { update(Edge_Between(from, to), from); });
}
