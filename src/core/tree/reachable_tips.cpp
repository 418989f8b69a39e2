/*
 * Collects the tips that lie in each direction from a node by merging the lists of its neighbours,
 * rather than walking the tree anew for each direction. One pass works back toward the starting
 * node, and a second goes outward and reads what the first has filled. Shared pointers hold the
 * lists, so two trees can use the same ones.
 */
#include "core/tree/reachable_tips.h"

#include <algorithm>

#include "core/tree/subtree_walk.h"
#include "core/tree/walks.h"

static TipLists& Lists_Of(Node* node) {
  if (!node->reach_tips) node->reach_tips = std::make_shared<TipLists>();
  return *node->reach_tips;
}

void Make_List_Of_Reachable_Tips(Tree* tree) {
  for (Node* node : tree->nodes) node->reach_tips = std::make_shared<TipLists>();
}

void Share_List_Of_Reachable_Tips_Struct(const Tree* lender, Tree* borrower) {
  for (Node* node : lender->nodes) {
    // Makes the lender's lists if it has none yet, so that both trees end up with the same ones
    // and not with null.
    Lists_Of(node);
    borrower->nodes[node->num]->reach_tips = node->reach_tips;
  }
}

void Get_List_Of_Reachable_Tips(Tree* tree) {
  Node* start = tree->nodes[0];
  Get_List_Of_Reachable_Tips_Post(start, start->v[0]);
  Get_List_Of_Reachable_Tips_Pre(start, start->v[0]);
}

// Fills the list of `node` toward `neighbour` from the onward lists of that neighbour.
static void List_Tips_Beyond(Node* node, Node* neighbour) {
  std::vector<Node*>& list = Lists_Of(node)[Slot_Of(node, neighbour)];
  if (Is_Tip(neighbour)) {
    list = {neighbour};
    return;
  }
  list.clear();
  // The onward lists must be filled already: {A} and {B,C} beyond the neighbour give {A,B,C}.
  for (int slot : Slots_Away_From(neighbour, node)) {
    const std::vector<Node*>& onward = Lists_Of(neighbour)[slot];
    list.insert(list.end(), onward.begin(), onward.end());
  }
}

void Get_List_Of_Reachable_Tips_Post(Node* a, Node* d) {
  Post_Order_Steps(a, d, [](Node* from, Node* to) { List_Tips_Beyond(from, to); });
  // Comes last, as it merges lists that the walk has just filled.
  List_Tips_Beyond(a, d);
}

void Get_List_Of_Reachable_Tips_Pre(Node* a, Node* d) {
  List_Tips_Beyond(d, a);
  Pre_Order_Steps(a, d, [](Node* from, Node* to) { List_Tips_Beyond(to, from); });
}

// Nodes are compared by address, and repeats count each time: {A,A} against {A} gives 2.
int Compare_List_Of_Reachable_Tips(std::span<Node* const> first, std::span<Node* const> second) {
  int n_pairs = 0;
  for (const Node* tip : first) n_pairs += static_cast<int>(std::ranges::count(second, tip));
  return n_pairs;
}

static int Slot_Toward(const Node* node, const Node* other) {
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    if (node->v[slot] && Found_In_Subtree(node, node->v[slot], other)) return slot;
  }
  // Also the answer when `other` is not found, so 0 alone does not prove a direction.
  return 0;
}

MutualDirection Find_Mutual_Direction(const Node* first, const Node* second) {
  return {Slot_Toward(first, second), Slot_Toward(second, first)};
}
