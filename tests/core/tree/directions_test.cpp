/*
 * Checks the table that gives, for a pair of nodes, the slot of the first that leads toward the
 * second, together with the tip lists and edge directions that must agree with it. The reference
 * is a breadth-first search over the neighbours, which never reads the table. The table is a
 * snapshot of one topology, so Fill_Dir_Table has to run again after a change before entries are
 * compared with the search.
 */
#include "core/tree/directions.h"

#include <gmock/gmock.h>

#include "core/tree/direction_checks.h"
#include "core/tree/edits.h"
#include "core/tree/reachable_tips.h"
#include "core/tree/walks.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

using testing::ElementsAre;

// The number of steps from every node to `target`, by a search that knows nothing of the table.
static std::vector<int> Steps_To(const Tree* tree, const Node* target) {
  // -1 marks a node that has not been reached, which also stops the search from turning back.
  std::vector<int> steps(tree->nodes.size(), -1);
  std::vector<const Node*> queue = {target};
  steps[target->num] = 0;
  // The queue grows during the loop, so it is read by index. The inner loop runs over an array
  // that belongs to the node, which stays in place when the vector moves its elements.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Node* neighbour : queue[next]->v) {
      if (!neighbour || steps[neighbour->num] >= 0) continue;
      steps[neighbour->num] = steps[queue[next]->num] + 1;
      queue.push_back(neighbour);
    }
  }
  return steps;
}

// In a tree the slot toward a node is the one whose neighbour is a step closer to it; a tip has
// only slot 0, and the entry of a node toward itself is 0.
static void Expect_Entries_Toward(const Tree* tree, const Node* target) {
  const std::vector<int> steps = Steps_To(tree, target);
  for (const Node* node : tree->nodes) {
    const int slot = tree->dir_table[node->num][target->num];
    if (node == target || Is_Tip(node)) {
      // A failed assertion leaves this helper alone, so the caller still goes on to its next
      // target.
      ASSERT_EQ(slot, 0) << node->num << " toward " << target->num;
    } else {
      ASSERT_EQ(steps[node->v[slot]->num], steps[node->num] - 1)
          << node->num << " toward " << target->num;
    }
  }
}

static std::vector<int> All_Entries(const Tree* tree) {
  std::vector<int> entries;
  for (const Node* from : tree->nodes) {
    for (const Node* to : tree->nodes) entries.push_back(tree->dir_table[from->num][to->num]);
  }
  return entries;
}

TEST(Directions, EveryEntryLeadsOneStepCloser) {
  std::mt19937 random(11);
  std::vector<std::string> trees = {"(A,B,C);", "(A,B,(C,D));", Ladder_Newick(40)};
  for (int n_taxa : {5, 17, 64, 150}) trees.push_back(Random_Newick(n_taxa, random));
  for (const std::string& newick : trees) {
    const OwnedTree tree = Tree_From(newick);
    Fill_Dir_Table(tree.get());
    for (const Node* target : tree->nodes) Expect_Entries_Toward(tree.get(), target);
  }
}

TEST(Directions, TheTableAnswersForTheTopologyOfItsLastFill) {
  std::mt19937 random(3);
  const OwnedTree tree = Tree_From(Random_Newick(30, random));
  Fill_Dir_Table(tree.get());
  const std::vector<int> before = All_Entries(tree.get());
  const Edge* edge = *std::ranges::find_if(Edges(tree.get()), Is_Internal);
  // Exchanges one subtree from each end of an internal edge, which changes the topology but must
  // leave the table as it was until the next fill.
  Swap(edge->left->v[edge->dir_v1], edge->left, edge->rght, edge->rght->v[edge->dir_v3]);
  EXPECT_EQ(All_Entries(tree.get()), before);
  Fill_Dir_Table(tree.get());
  EXPECT_NE(All_Entries(tree.get()), before);
  for (const Node* target : tree->nodes) Expect_Entries_Toward(tree.get(), target);
}

TEST(Directions, TheTableOfADeepTreeIsFilledOnASmallStack) {
  constexpr int N_TAXA = 5000;
  const OwnedTree tree = Tree_From(Ladder_Newick(N_TAXA));
  On_Small_Stack([&] { Fill_Dir_Table(tree.get()); });
  // Each target costs a search of the whole tree, so only a sample is checked: 0, 331, 662 and so
  // on up to 9930, then the last node, which the stride misses. Only the fill runs on the small
  // stack.
  for (int num = 0; num < Node_Count(N_TAXA); num += 331) {
    Expect_Entries_Toward(tree.get(), tree->nodes[num]);
  }
  Expect_Entries_Toward(tree.get(), tree->nodes.back());
}

TEST(Directions, TheTableAgreesWithTheTipListsAndWithASearch) {
  std::mt19937 random(5);
  const OwnedTree owner = Tree_From(Ladder_Newick(14));
  Tree* tree = owner.get();
  // The same tree is filled again for each new topology.
  for (int round = 0; round < 4; ++round) {
    Fill_Dir_Table(tree);
    const Node *first = tree->nodes[14], *last = tree->nodes.back();
    EXPECT_EQ(Find_Mutual_Direction(last, first).first_slot, tree->dir_table[last->num][14]);
    if (round % 2 == 0) {
      Get_List_Of_Reachable_Tips(tree);
    } else {  // its two passes, from the same tip
      Node* tip = tree->nodes[0];
      Get_List_Of_Reachable_Tips_Post(tip, tip->v[0], tree);
      Get_List_Of_Reachable_Tips_Pre(tip, tip->v[0], tree);
    }
    for (const Node* node : Internal_Nodes(tree)) {
      const DirTable::Row row = tree->dir_table[node->num];
      for (Node* tip : Tips(tree)) {
        EXPECT_EQ(Neighbour_Toward(tip, node, tree), tip->v[0]);
        EXPECT_THAT((*node->reach_tips)[row[tip->num]], testing::Contains(tip));
      }
      for (const Node* other : Internal_Nodes(tree)) {
        const MutualDirection way = Find_Mutual_Direction(node, other);
        EXPECT_EQ(way.first_slot, row[other->num]);
        EXPECT_EQ(way.second_slot, tree->dir_table[other->num][node->num]);
        const std::vector<Node*>& near = (*node->reach_tips)[way.first_slot];
        const std::vector<Node*>& far = (*other->reach_tips)[way.second_slot];
        const int n_near = static_cast<int>(near.size()), n_far = static_cast<int>(far.size());
        const int n_shared = Compare_List_Of_Reachable_Tips(near, n_near, far, n_far);
        // Two different nodes look toward each other, so their lists together hold all the tips,
        // and those between them are in both. In the first ladder an end node sees 12 tips and the
        // fourth node from that end sees 4 the other way, so 12 + 4 - 14 = 2 are shared. A node
        // paired with itself has no such path and is let through.
        EXPECT_TRUE(other == node || n_shared == n_near + n_far - tree->n_taxa);
        for (int slot = 0; slot < N_SLOTS; ++slot) {
          // Only the slot toward the other node can lead to it, and a node is not found beyond any
          // of its own slots.
          EXPECT_EQ(Found_In_Subtree(node, node->v[slot], other),
                    other != node && slot == row[other->num]);
        }
      }
    }
    // The copy overwrites the topology in place, so the table and the lists are stale until the
    // next round fills them. The temporary source lives until the end of this statement.
    Copy_Tree(Tree_From(Random_Newick(14, random)).get(), tree);
  }
}

TEST(Directions, SharedTipListsAreFilledForBothTrees) {
  const OwnedTree lender = Tree_From("(A,(B,C),D);"), borrower = Tree_From("(A,B,(C,D));");
  Make_List_Of_Reachable_Tips(lender.get());
  Share_List_Of_Reachable_Tips_Struct(lender.get(), borrower.get());
  Get_List_Of_Reachable_Tips(lender.get());
  const std::vector<Node*>& node = lender->nodes;
  // The order A, D, C comes from the lender's topology, and the pointers are the lender's nodes,
  // though the list is reached through the borrower.
  EXPECT_THAT((*borrower->nodes[1]->reach_tips)[0], ElementsAre(node[0], node[3], node[2]));
}

TEST(Directions, TheHigherNumberedNeighbourComesFirst) {
  const OwnedTree tree = Tree_From("(A,B,(C,D));");
  // Edge 0 leads to tip A, and beyond its inner end lie nodes 1 and 5 in slot order. The lower
  // number comes first there, which is what Update_Dirs puts right.
  EXPECT_FATAL(Check_Dirs(tree.get()), "Edge 0 ; v1=1 v2=5\n. Err in file utilities");
  Update_Dirs(tree.get());
  Check_Dirs(tree.get());
  const Edge* inner = tree->edges[2];
  // At the left end the neighbours are B (1) in slot 1 and A (0) in slot 0; at the right end they
  // are D (3) in slot 2 and C (2) in slot 1. Hence 1, 0, 2, 1.
  EXPECT_THAT((std::array{inner->dir_v1, inner->dir_v2, inner->dir_v3, inner->dir_v4}),
              ElementsAre(1, 0, 2, 1));
  Fill_Dir_Table(tree.get());
  // One line is printed for each node on the way: tip 0, node 4 and node 5.
  EXPECT_EQ(
      Console_Output([&] { Check_Path(nullptr, tree->nodes[0], tree->nodes[5], tree.get()); }),
      "path---------\npath---------\npath---------\n");
}
