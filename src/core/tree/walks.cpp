#include "core/tree/walks.h"

#include <algorithm>
#include <utility>

#include "core/base/fatal.h"
#include "core/tree/construction.h"

constexpr ErrorCode EDGE_NOT_IN_TREE = {"utilities", 721};

bool Found_In_Subtree(const Node* a, const Node* d, const Node* target) {
  if (Is_Tip(d)) return false;
  const auto [first, second] = Slots_Away_From(d, a);
  return d == target || Found_In_Subtree(d, d->v[first], target) ||
         Found_In_Subtree(d, d->v[second], target);
}

int Get_Subtree_Size(const Node* a, const Node* d) {
  if (Is_Tip(d)) return 1;
  const auto [first, second] = Slots_Away_From(d, a);
  return Get_Subtree_Size(d, d->v[first]) + Get_Subtree_Size(d, d->v[second]);
}

void Reassign_Edge_Nums(const Node* a, const Node* d, int& next, Tree* tree) {
  Edge* edge = Edge_Between(a, d);
  const auto place = std::ranges::find(tree->edges, edge);
  if (place == tree->edges.end()) Internal_Error(EDGE_NOT_IN_TREE);
  std::swap(*place, tree->edges[next]);
  edge->num = next++;
  if (Is_Tip(d)) return;
  for (int slot : Slots_Away_From(d, a)) Reassign_Edge_Nums(d, d->v[slot], next, tree);
}

static void Take_Number(Node* node, int num, Tree* tree) {
  Node* holder = tree->nodes[num];
  std::swap(tree->nodes[node->num], tree->nodes[num]);
  std::swap(node->num, holder->num);
}

void Reassign_Node_Nums(Node* a, Node* d, int& next_tip, int& next_inner, Tree* tree) {
  if (Is_Tip(a)) Take_Number(a, next_tip++, tree);
  if (Is_Tip(d)) return;
  Take_Number(d, next_inner++, tree);
  for (int slot : Slots_Away_From(d, a)) {
    Reassign_Node_Nums(d, d->v[slot], next_tip, next_inner, tree);
  }
}

void Detect_Polytomies(Edge* edge, double threshold) {
  edge->collapsed = edge->length < threshold && Is_Internal(edge);
  if (edge->collapsed) edge->length = 0.0;
}

void Get_List_Of_Nodes_In_Polytomy(const Node* a, const Node* d, std::vector<Node*>& border) {
  if (Is_Tip(d)) return;
  for (int slot : Slots_Away_From(d, a)) {
    if (d->b[slot]->collapsed) {
      Get_List_Of_Nodes_In_Polytomy(d, d->v[slot], border);
    } else {
      border.push_back(d->v[slot]);
    }
  }
}

void Free_SubTree(const Node* a, Node* d, Tree* tree) {
  if (Is_Tip(d)) return;
  for (int slot : Slots_Away_From(d, a)) {
    Free_SubTree(d, d->v[slot], tree);
    Free_Edge(std::exchange(tree->edges[d->b[slot]->num], nullptr));
    Free_Node(std::exchange(tree->nodes[d->v[slot]->num], nullptr));
    d->v[slot] = nullptr;
    d->b[slot] = nullptr;
  }
}
