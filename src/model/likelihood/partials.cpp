/*
 * Brings the partial likelihoods on one side of an edge up to date from the two branches behind
 * it. One step does the work: it compares a stamp of its inputs with the one kept beside the
 * array, and runs the join kernel only when they differ. The public routines differ in where they
 * apply that step and in what order. The order matters, because the step reads the sides beyond as
 * they stand and does not refresh them.
 */
#include "model/likelihood/partials.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/likelihood/workspace.h"
#include "model/substitution/transitions.h"

static int Slot_Of_Edge(const Node* node, const Edge* edge) {
  if (Is_Tip(node)) {
    Tazro_Printf("\n. node %d is a leaf...", node->num);
    Internal_Error({"lk", 831}, "\n\n");
  }
  const auto& v = node->v;
  const auto& b = node->b;
  const int slot = b[0] == edge ? 0 : b[1] == edge ? 1 : 2;
  const auto [dir1, dir2] = Other_Slots(slot);
  // Slot 2 above is only a fallback, so this test turns away an edge that is not at the node at
  // all, as well as one that sits in two slots.
  if (b[slot] == edge && b[dir1] != edge && b[dir2] != edge) return slot;

  Tazro_Printf("\n. d = %d", node->num);
  Tazro_Printf("\n. d->v[0] = %d, d->v[1] = %d, d->v[2] = %d", v[0]->num, v[1]->num, v[2]->num);
  Tazro_Printf("\n. d->b[0] = %d, d->b[1] = %d, d->b[2] = %d", b[0]->num, b[1]->num, b[2]->num);
  Tazro_Printf("\n. d->num = %d dir1 = %d dir2 = %d", node->num, dir1, dir2);
  Internal_Exit({"lk", 846});
}

// Covers both inputs that the join takes from a branch: the array beyond it and the matrix along
// it.
static Stamp Branch_Stamp(const Node* node, int slot, Stamp model_stamp) {
  return Digest(Stamp_Of(Side_Beyond(node, slot)), PMat_Stamp(node->b[slot], model_stamp));
}

static void Update_Side(Tree* tree, Edge* edge, Node* node, Stamp model_stamp) {
  const auto [first, second] = Other_Slots(Slot_Of_Edge(node, edge));
  const Side side = Side_At(edge, node);
  // A sum, because an edit that is undone may leave the two branches in each other's slots.
  const Stamp stamp =
      Branch_Stamp(node, first, model_stamp) + Branch_Stamp(node, second, model_stamp);
  if (side.partials->stamp == stamp) return;
  const auto branch = [&](int slot) {
    return Branch{Data_Of(Side_Beyond(node, slot)),
                  Current_PMat(node->b[slot], tree->mod, model_stamp)};
  };
  Best_Kernels().join(tree->lk_workspace->layout, branch(first), branch(second),
                      Room_For(side.partials, tree->lk_workspace), side.scale);
  // The stamps of sides further on are digests of this one, so a change here makes them differ
  // too.
  side.partials->stamp = stamp;
}

static auto Side_Updater(Tree* tree) {
  // The model is stamped once for the whole pass, so it must not change while the updater is in
  // use.
  return [tree, model_stamp = Model_Stamp(tree->mod)](Edge* edge, Node* node) {
    Update_Side(tree, edge, node, model_stamp);
  };
}

void Update_P_Lk(Tree* tree, Edge* edge, Node* node) { Side_Updater(tree)(edge, node); }

void Post_Order_Lk(const Node* parent, Node* node, Tree* tree) {
  Post_Order_Sides(parent, node, Side_Updater(tree));
}

void Pre_Order_Lk(const Node* parent, Node* node, Tree* tree) {
  Pre_Order_Sides(parent, node, Side_Updater(tree));
}

void Update_P_Lk_Along_A_Path(std::span<Node* const> path, Tree* tree) {
  // For a path A, B, C this updates A's side of A-B, then B's side of B-C, which reads the first.
  // Adding 1 to the step, not taking 1 from the size, keeps an empty path from wrapping round.
  for (size_t step = 0; step + 1 < path.size(); ++step) {
    Node* node = path[step];
    const int slot = Slot_Of(node, path[step + 1]);
    if (slot == NO_SLOT) Internal_Exit({"lk", 1203});
    Edge* edge = node->b[slot];
    if (node != edge->left && node != edge->rght) Internal_Exit({"lk", 1195});
    Update_P_Lk(tree, edge, node);
  }
}
