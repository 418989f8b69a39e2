/*
 * Numbers the nodes in one walk from tip 0 so that each subtree holds a run of consecutive places,
 * and orders the slots around edges by neighbour number. A place is given on the way down, and the
 * subtree's last place is set on the way back up.
 */
#include "core/tree/directions.h"

#include <utility>

#include "core/tree/subtree_walk.h"

// Gives `node`, reached from `parent`, the next place.
static void Reach(const Node* parent, const Node* node, uint32_t& next, DirTable& table) {
  WalkPlace& at = table.places[node->num];
  at.place = next++;
  at.up = static_cast<uint8_t>(Slot_Of(node, parent));
  if (Is_Tip(node)) return;
  const auto [near, far] = Other_Slots(at.up);
  at.near = static_cast<uint8_t>(near);
  at.far = static_cast<uint8_t>(far);
}

void Fill_Dir_Table(Tree* tree) {
  DirTable& table = tree->dir_table;
  table.places.assign(tree->nodes.size(), {});
  const Node* tip = tree->nodes[0];
  const Node* start = tip->v[0];
  // Tip 0 keeps place 0, and its only slot, 0, leads everywhere.
  uint32_t next = 1;
  Reach(tip, start, next, table);
  Walk_Subtree(
      tip, start,
      [&](const Node* from, const Node* to) {
        WalkPlace& at = table.places[from->num];
        // Must come before Reach, which advances `next`: its value now is the place that the far
        // child is about to get. If a node at place 4 has its near subtree at 5 to 8, far_from
        // becomes 9, and a target at 7 leads to the near child.
        if (from->v[at.far] == to) at.far_from = next;
        Reach(from, to, next, table);
        return true;
      },
      [&](const Node*, const Node* to) { table.places[to->num].last = next - 1; });
  table.places[start->num].last = next - 1;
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
