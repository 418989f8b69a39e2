/*
 * Tests the slot order around edges and follows the direction table, reading the tree without
 * changing it.
 */
#include "core/tree/direction_checks.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/directions.h"

constexpr ErrorCode SLOTS_OUT_OF_ORDER = {"utilities", 731};

// `rank` is 1 for the slots dir_v1 and dir_v2, and 3 for dir_v3 and dir_v4.
static void Check_End(const Edge* edge, const Node* end, int first, int second, int rank) {
  // Tips have a single neighbour, so there is nothing to compare; at other ends both slots must be
  // filled.
  if (Is_Tip(end) || end->v[first]->num >= end->v[second]->num) return;
  Tazro_Printf("\n. Edge %d ; v%d=%d v%d=%d", edge->num, rank, end->v[first]->num, rank + 1,
               end->v[second]->num);
  Internal_Error(SLOTS_OUT_OF_ORDER);
}

void Check_Dirs(const Tree* tree) {
  for (const Edge* edge : Edges(tree)) {
    Check_End(edge, edge->left, edge->dir_v1, edge->dir_v2, 1);
    Check_End(edge, edge->rght, edge->dir_v3, edge->dir_v4, 3);
  }
}

void Check_Path(const Node* a, const Node* d, const Tree* tree) {
  // The table must match the present topology, or the walk may never reach `d`. When `a` is `d`,
  // one line is printed.
  for (const Node* node = a;; node = Neighbour_Toward(node, d, tree)) {
    Tazro_Printf("path---------\n");
    if (node == d) return;
  }
}
