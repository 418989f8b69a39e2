/*
 * Changes a topology by reconnecting a few nodes and reusing their edges, so no record is created
 * or freed. Swapping, pruning and grafting share one step, Rehang, which updates the slots of two
 * nodes, then the end of the edge, then the slots recorded in it. Prune_Subtree leaves two empty
 * slots in the detached node and one spare edge, and Graft_Subtree needs both to put the node
 * back.
 */
#include "core/tree/edits.h"

#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/construction.h"
#include "core/tree/directions.h"
#include "core/tree/sides.h"

constexpr ErrorCode SWAP_WITHOUT_NODE = {"utilities", 711};
constexpr ErrorCode SWAP_OFF_PATH = {"utilities", 712};
constexpr ErrorCode PRUNE_AT_TIP = {"utilities", 713};
constexpr ErrorCode PRUNE_LEAVES_TWO_TIPS = {"utilities", 714};
constexpr ErrorCode NEIGHBOUR_MISSING = {"utilities", 715};
constexpr ErrorCode EDGES_APART = {"utilities", 716};

// Puts `neighbour`, reached by `edge`, in the first slot of `node` that holds `former`.
static void Replace_Neighbour(Node* node, const Node* former, Node* neighbour, Edge* edge) {
  const int slot = Slot_Of(node, former);
  if (slot == NO_SLOT) Internal_Error(NEIGHBOUR_MISSING);
  node->v[slot] = neighbour;
  node->b[slot] = edge;
}

static void Replace_End(Edge* edge, const Node* former, Node* end) {
  (edge->left == former ? edge->left : edge->rght) = end;
}

static void Refresh_Slots(Edge* edge) { Make_Edge_Dirs(edge, edge->left, edge->rght); }

static bool Are_Neighbours(const Node* first, const Node* second) {
  return Slot_Of(first, second) != NO_SLOT && Slot_Of(second, first) != NO_SLOT;
}

// Moves `node` and its edge from the neighbour `from` to `to`, in the place of `displaced`.
static void Rehang(Node* node, Edge* edge, const Node* from, Node* to, const Node* displaced) {
  Replace_Neighbour(node, from, to, edge);
  Replace_Neighbour(to, displaced, node, edge);
  Replace_End(edge, from, to);
  // Comes last because Make_Edge_Dirs looks up each end in the other's slots and raises an error
  // if it is not there.
  Refresh_Slots(edge);
}

void Swap(Node* a, Node* b, Node* c, Node* d) {
  if (!a || !b || !c || !d) Internal_Error(SWAP_WITHOUT_NODE);
  if (!Are_Neighbours(a, b) || !Are_Neighbours(c, d)) {
    Tazro_Printf("\n. Nodes %d %d %d %d\n", a->num, b->num, c->num, d->num);
    Internal_Error(SWAP_OFF_PATH);
  }
  // The first call takes `d` out of the slots of `c`, but `d` still lists `c` and `b` still lists
  // `a`, and those are the entries that the second call replaces.
  Rehang(a, Edge_Between(a, b), b, c, d);
  Rehang(d, Edge_Between(d, c), c, b, a);
  // A new neighbour number can change the slot order at the other edges of these nodes too, not
  // just at the two that moved.
  for (const Node* node : {a, b, c, d}) {
    for (Edge* edge : node->b) {
      if (edge) Update_Edge_Dirs(edge);
    }
  }
}

static std::pair<Node*, Node*> Lower_Number_First(Node* first, Node* second) {
  return first->num < second->num ? std::pair(first, second) : std::pair(second, first);
}

PrunePoint Prune_Subtree(Node* a, Node* d) {
  if (Is_Tip(a)) Internal_Error(PRUNE_AT_TIP);
  const auto [first_slot, second_slot] = Slots_Away_From(a, d);
  // Tips have the lowest numbers, so only `low` can be one, and it stays on the right of its edge.
  const auto [low, high] = Lower_Number_First(a->v[first_slot], a->v[second_slot]);
  if (Is_Tip(low) && Is_Tip(high)) {
    Tazro_Printf("\n. Pruning is meaningless here.\n\n. b1->left->num = %d", high->num);
    Internal_Error(PRUNE_LEAVES_TWO_TIPS);
  }
  Edge* joined = Edge_Between(a, low);
  Edge* residual = Edge_Between(a, high);
  // Done while `a` is still an end of `joined`. That edge will end at `high`, so it takes the side
  // arrays kept there, and `residual` gets those of `a`.
  Exchange_Sides(Side_At(joined, a), Side_At(residual, high));

  Replace_Neighbour(a, low, nullptr, nullptr);
  Replace_Neighbour(a, high, nullptr, nullptr);
  Rehang(low, joined, a, high, a);
  joined->length += residual->length;
  return {joined, residual};
}

void Graft_Subtree(Edge* target, Node* a, Edge* residual) {
  const auto [low, high] = Lower_Number_First(target->left, target->rght);
  // The side at `high` moves to `residual`, which will reach that node, and must be taken while
  // `target` still ends there.
  Exchange_Sides(Side_At(target, high), Rght_Side(residual));

  Rehang(low, target, high, a, nullptr);
  Replace_Neighbour(high, low, a, residual);
  Replace_Neighbour(a, nullptr, high, residual);
  residual->left = a;
  residual->rght = high;
  for (Edge* edge : a->b) Refresh_Slots(edge);

  // A target of length 0.3 becomes two edges of 0.15 each; the proportions that held before a
  // pruning are not restored.
  target->length /= 2;
  residual->length = target->length;
}

Node* Common_Nodes_Btw_Two_Edges(const Edge* first, const Edge* second) {
  for (Node* end : {first->left, first->rght}) {
    if (end == second->left || end == second->rght) return end;
  }
  Tazro_Printf("\n. First edge = %d (%d %d); Second edge = %d (%d %d)\n", first->num,
               first->left->num, first->rght->num, second->num, second->left->num,
               second->rght->num);
  Internal_Error(EDGES_APART);
}
