#include "core/tree/directions.h"

#include <algorithm>
#include <utility>

// Fills the rows of `node` and of all beyond it, whose numbers it appends to `visited`. A subtree
// is thus a stretch of `visited`, and whatever is outside it lies toward the parent.
static void Fill_Rows(const Node* parent, const Node* node, std::vector<int>& visited, Tree* tree) {
  visited.push_back(node->num);
  if (Is_Tip(node)) return;
  const std::span<uint8_t> row = tree->dir_table[node->num];
  std::ranges::fill(row, static_cast<uint8_t>(Slot_Of(node, parent)));
  row[node->num] = 0;
  for (int slot : Slots_Away_From(node, parent)) {
    const size_t start = visited.size();
    Fill_Rows(node, node->v[slot], visited, tree);
    for (int num : std::span(visited).subspan(start)) row[num] = static_cast<uint8_t>(slot);
  }
}

void Fill_Dir_Table(Tree* tree) {
  const size_t n_nodes = tree->nodes.size();
  // The rows of the tips stay at 0, their only slot.
  tree->dir_table.resize(n_nodes, std::vector<uint8_t>(n_nodes));
  std::vector<int> visited;
  visited.reserve(n_nodes);
  Fill_Rows(tree->nodes[0], tree->nodes[0]->v[0], visited, tree);
}

static void Order_Slots(const Node* end, int& first, int& second) {
  if (!Is_Tip(end) && end->v[first]->num < end->v[second]->num) std::swap(first, second);
}

void Update_Edge_Dirs(Edge* edge) {
  Order_Slots(edge->left, edge->dir_v1, edge->dir_v2);
  Order_Slots(edge->rght, edge->dir_v3, edge->dir_v4);
}

void Update_Dirs(Tree* tree) {
  for (Edge* edge : Edges(tree)) Update_Edge_Dirs(edge);
}
