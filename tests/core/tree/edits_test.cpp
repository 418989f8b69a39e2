/*
 * Checks the moves that rearrange a tree: exchanging two subtrees across an edge, and pruning a
 * subtree to graft it elsewhere. Random moves accumulate on one tree, and after each the tests
 * compare slots, text, total length or the arrays on the sides with what was recorded before.
 * Pruning hands back the joined edge and a spare one, and grafting needs that spare edge to
 * complete the tree again.
 */
#include "core/tree/edits.h"

#include <gmock/gmock.h>

#include "core/tree/directions.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_writer.h"
#include "core/tree/sides.h"
#include "support/console.h"
#include "support/trees.h"

// Every slot of every edge, so that two states of a tree can be compared.
static std::vector<std::array<int, 8>> Layout(const Tree* tree) {
  std::vector<std::array<int, 8>> layout;
  for (const Edge* e : Edges(tree)) {
    layout.push_back({e->left->num, e->rght->num, e->left_dir, e->rght_dir, e->dir_v1, e->dir_v2,
                      e->dir_v3, e->dir_v4});
  }
  return layout;
}

static void Collect_Edges(const Node* a, const Node* d, std::vector<Edge*>& edges) {
  // The edge between the two given nodes is left out, so a caller that wants it has to add it.
  if (Is_Tip(d)) return;
  for (int slot : Slots_Away_From(d, a)) {
    edges.push_back(d->b[slot]);
    Collect_Edges(d, d->v[slot], edges);
  }
}

TEST(Edits, ASwapKeepsAllSlotsInOrderAndIsUndone) {
  std::mt19937 random(2);
  const OwnedTree owner = Tree_From(Random_Newick(12, random));
  Tree* tree = owner.get();
  Update_Dirs(tree);
  for (int round = 0; round < 200; ++round) {
    const Edge* edge = tree->edges[random() % tree->edges.size()];
    if (!Is_Internal(edge)) continue;
    Node *b = edge->left, *c = edge->rght;
    Node *a = b->v[edge->dir_v2], *d = c->v[random() % 2 ? edge->dir_v3 : edge->dir_v4];
    // Taken before the swap, because the edge must travel with its subtree to the other end.
    const Edge* edge_of_a = Edge_Between(a, b);
    const auto before = std::pair(Layout(tree), Write_Tree(tree));

    Swap(a, b, c, d);
    Expect_Well_Formed(tree);
    EXPECT_EQ(Edge_Between(c, a), edge_of_a);
    const auto swapped = Layout(tree);
    // Recomputing the directions must change nothing, which shows that the swap alone already left
    // the slots in order.
    Update_Dirs(tree);
    EXPECT_EQ(Layout(tree), swapped);

    // Now `d` hangs from `b` and `a` from `c`, so exchanging them again restores the start. The
    // swap below is then repeated, so that the next round begins from a new topology.
    Swap(d, b, c, a, tree);
    EXPECT_EQ(std::pair(Layout(tree), Write_Tree(tree)), before);
    Swap(a, b, c, d);
  }
}

TEST(Edits, PruningAndGraftingMoveASubtree) {
  const OwnedTree tree = Tree_From("(A:1,(B:2,(C:3,D:4):5):6,E:8);");
  Node* moved = Tip_Named(tree.get(), "B");
  Node* link = moved->v[0];
  const Edge* toward_lower_number = link->b[0];
  // The link's other two edges, 6 and 5 long, are joined into one of 11, which is kept under the
  // edge toward the lower-numbered neighbour. Grafting later splits E's edge of 8 into two of 4.
  const auto [joined, residual] = Prune_Subtree(link, moved);
  EXPECT_EQ(joined, toward_lower_number);
  EXPECT_THAT(link->v, testing::ElementsAre(nullptr, moved, nullptr));
  Graft_Subtree(Tip_Named(tree.get(), "E")->b[0], link, residual, tree.get());
  EXPECT_EQ(Write_Tree(tree.get()), Write_Tree(Tree_From("(A:1,(C:3,D:4):11,(E:4,B:2):4);").get()));
}

TEST(Edits, SideArraysStayWithTheirSubtrees) {
  std::mt19937 random(3);
  const OwnedTree tree = Tree_From(Random_Newick(10, random));
  std::vector<int> arrays(2 * tree->edges.size());
  for (Edge* edge : Edges(tree.get())) {
    // Only the addresses matter: each side gets a distinct element, so a pointer tells which side
    // it came from.
    edge->left_steps = &arrays[2 * edge->num];
    edge->rght_steps = &arrays[2 * edge->num + 1];
  }
  const auto side_of = [](const Node* node, const Node* seen_from) {
    return Side_At(Edge_Between(node, seen_from), node).steps;
  };
  const double size = Get_Tree_Size(tree.get());
  for (int round = 0; round < 200; ++round) {
    // Ten tips make 10 - 2 = 8 internal nodes.
    Node* link = Internal_Nodes(tree.get())[random() % 8];
    const int slot = random() % N_SLOTS;
    const Node *x = link->v[Other_Slots(slot)[0]], *y = link->v[Other_Slots(slot)[1]];
    // With the subtree gone, two tips would be joined directly, and that is no tree to graft onto.
    if (Is_Tip(x) && Is_Tip(y)) continue;
    const auto around_gap = std::pair(side_of(x, link), side_of(y, link));
    const auto [joined, residual] = Prune_Subtree(link, link->v[slot]);
    EXPECT_EQ(std::pair(side_of(x, y), side_of(y, x)), around_gap);

    // Only edges of the remaining tree are listed. The pruned subtree and the spare edge are not
    // reachable from here.
    std::vector<Edge*> targets = {joined};
    Collect_Edges(x, y, targets);
    Collect_Edges(y, x, targets);
    Edge* target = targets[random() % targets.size()];
    // The ends are recorded first, since grafting puts the link between them and changes an end of
    // the target.
    const Node *left = target->left, *rght = target->rght;
    const auto around_target = std::pair(side_of(left, rght), side_of(rght, left));
    Graft_Subtree(target, link, residual);
    EXPECT_EQ(std::pair(side_of(left, link), side_of(rght, link)), around_target);
    EXPECT_EQ(Common_Nodes_Btw_Two_Edges(target, residual), link);
    Expect_Well_Formed(tree.get());
    // Joining adds lengths and grafting divides one, so the total is kept but for rounding.
    EXPECT_NEAR(Get_Tree_Size(tree.get()), size, 1e-12);
  }
}

TEST(Edits, ImpossibleMovesAreInternalErrors) {
  const OwnedTree tree = Tree_From("(A,B,(C,D));");
  const std::vector<Node*>& node = tree->nodes;
  // Node 2 hangs from node 5, not from node 4, so it cannot be swapped as a neighbour of node 4.
  EXPECT_FATAL(Swap(node[2], node[4], node[5], node[3]), "Nodes 2 4 5 3\n\n. Err in file");
  EXPECT_FATAL(Prune_Subtree(node[0], node[4]), "Err in file utilities");
  // Taking node 5 away from node 4 would leave only the tips A and B.
  EXPECT_FATAL(Prune_Subtree(node[4], node[5]), "meaningless here.\n\n. b1->left->num = 1");
  EXPECT_FATAL(Common_Nodes_Btw_Two_Edges(node[0]->b[0], node[3]->b[0]),
               R"(First edge = 0 \(4 0\); Second edge = 4 \(5 3\))");
}
