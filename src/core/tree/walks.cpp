/*
 * Searches, counts, renumbers, lists and releases what lies in the subtree of `d` seen from `a`,
 * through the walks of subtree_walk.h. Those walks take no step into `d`, so functions that need
 * it treat it before walking. Renumbering swaps entries of the tree's arrays, and release looks
 * nodes and edges up by num, so numbers and places must agree by then.
 */
#include "core/tree/walks.h"

#include <algorithm>
#include <utility>

#include "core/base/fatal.h"
#include "core/tree/construction.h"
#include "core/tree/subtree_walk.h"

constexpr ErrorCode EDGE_NOT_IN_TREE = {"utilities", 721};

bool Found_In_Subtree(const Node* a, const Node* d, const Node* target) {
  if (Is_Tip(d)) return false;
  bool found = d == target;
  Walk_Subtree(
      a, d,
      [&](const Node*, const Node* to) {
        // Once the target is found no deeper step is taken, but the slots still on the stack are
        // tried, so the earlier result must be kept.
        found = found || (to == target && !Is_Tip(to));
        return !found;
      },
      [](const Node*, const Node*) {});
  return found;
}

int Get_Subtree_Size(const Node* a, const Node* d) {
  if (Is_Tip(d)) return 1;
  int size = 0;
  Pre_Order_Steps(a, d, [&](const Node*, const Node* to) { size += Is_Tip(to); });
  return size;
}

// Gives the edge a - d the number `next`, and the place of that number.
static void Take_Edge_Number(const Node* a, const Node* d, int& next, Tree* tree) {
  Edge* edge = Edge_Between(a, d);
  // Searched by pointer, because an edge displaced by an earlier swap keeps its old num until its
  // own turn.
  const auto place = std::ranges::find(tree->edges, edge);
  if (place == tree->edges.end()) Internal_Error(EDGE_NOT_IN_TREE);
  std::swap(*place, tree->edges[next]);
  edge->num = next++;
}

void Reassign_Edge_Nums(const Node* a, const Node* d, int& next, Tree* tree) {
  Take_Edge_Number(a, d, next, tree);
  Pre_Order_Steps(
      a, d, [&](const Node* from, const Node* to) { Take_Edge_Number(from, to, next, tree); });
}

static void Take_Number(Node* node, int num, Tree* tree) {
  Node* holder = tree->nodes[num];
  // node->num must still be the old number here. If node 9 takes number 6, the former node 6 moves
  // to place 9 and becomes number 9.
  std::swap(tree->nodes[node->num], tree->nodes[num]);
  std::swap(node->num, holder->num);
}

void Reassign_Node_Nums(Node* a, Node* d, int& next_tip, int& next_inner, Tree* tree) {
  if (Is_Tip(a)) Take_Number(a, next_tip++, tree);
  if (Is_Tip(d)) return;
  Take_Number(d, next_inner++, tree);
  Pre_Order_Steps(a, d, [&](Node*, Node* to) {
    if (!Is_Tip(to)) Take_Number(to, next_inner++, tree);
  });
}

void Detect_Polytomies(Edge* edge, double threshold) {
  edge->collapsed = edge->length < threshold && Is_Internal(edge);
  if (edge->collapsed) edge->length = 0.0;
}

void Get_List_Of_Nodes_In_Polytomy(const Node* a, const Node* d, std::vector<Node*>& border) {
  Walk_Subtree(
      a, d,
      [&](const Node* from, const Node* to) {
        const int slot = Slot_Of(from, to);
        // A collapsed edge is walked through; the first other edge on each way ends the walk
        // there.
        if (from->b[slot]->collapsed) return true;
        border.push_back(from->v[slot]);
        return false;
      },
      [](const Node*, const Node*) {});
}

// Releases `d` and its edge to `a`, whose slot is left empty. What lies beyond `d` is gone already.
static void Free_Step(Node* a, const Node* d, Tree* tree) {
  const int slot = Slot_Of(a, d);
  Free_Edge(std::exchange(tree->edges[a->b[slot]->num], nullptr));
  Free_Node(std::exchange(tree->nodes[d->num], nullptr));
  a->v[slot] = nullptr;
  a->b[slot] = nullptr;
}

void Free_SubTree(const Node* a, Node* d, Tree* tree) {
  // Nodes farther out go first, since the walk reads the slots of a node until it has left it.
  Post_Order_Steps(a, d, [&](Node* from, Node* to) { Free_Step(from, to, tree); });
}
