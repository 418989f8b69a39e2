#include "core/tree/directions.h"

#include <gmock/gmock.h>

#include "core/tree/direction_checks.h"
#include "core/tree/reachable_tips.h"
#include "core/tree/walks.h"
#include "support/console.h"
#include "support/trees.h"

using testing::ElementsAre;

TEST(Directions, TheTableAgreesWithTheTipListsAndWithASearch) {
  std::mt19937 random(5);
  const OwnedTree owner = Tree_From(Ladder_Newick(14));
  Tree* tree = owner.get();
  // The same tree is filled again for each new topology.
  for (int round = 0; round < 4; ++round) {
    Fill_Dir_Table(tree);
    const Node *first = tree->nodes[14], *last = tree->nodes.back();
    EXPECT_EQ(Find_Mutual_Direction(last, first).first_slot, tree->dir_table[last->num][14]);
    Get_List_Of_Reachable_Tips(tree);
    for (const Node* node : Internal_Nodes(tree)) {
      const std::vector<uint8_t>& row = tree->dir_table[node->num];
      for (Node* tip : Tips(tree)) {
        EXPECT_EQ(Neighbour_Toward(tip, node, tree), tip->v[0]);
        EXPECT_THAT((*node->reach_tips)[row[tip->num]], testing::Contains(tip));
      }
      for (const Node* other : Internal_Nodes(tree)) {
        const MutualDirection way = Find_Mutual_Direction(node, other);
        EXPECT_EQ(way.first_slot, row[other->num]);
        EXPECT_EQ(way.second_slot, tree->dir_table[other->num][node->num]);
        const int n_shared = Compare_List_Of_Reachable_Tips((*node->reach_tips)[way.first_slot],
                                                            (*other->reach_tips)[way.second_slot]);
        const size_t n_listed = (*node->reach_tips)[way.first_slot].size() +
                                (*other->reach_tips)[way.second_slot].size();
        EXPECT_TRUE(other == node || n_shared == static_cast<int>(n_listed) - tree->n_taxa);
        for (int slot = 0; slot < N_SLOTS; ++slot) {
          EXPECT_EQ(Found_In_Subtree(node, node->v[slot], other),
                    other != node && slot == row[other->num]);
        }
      }
    }
    Copy_Tree(Tree_From(Random_Newick(14, random)).get(), tree);
  }
}

TEST(Directions, SharedTipListsAreFilledForBothTrees) {
  const OwnedTree lender = Tree_From("(A,(B,C),D);"), borrower = Tree_From("(A,B,(C,D));");
  Make_List_Of_Reachable_Tips(lender.get());
  Share_List_Of_Reachable_Tips_Struct(lender.get(), borrower.get());
  Get_List_Of_Reachable_Tips(lender.get());
  const std::vector<Node*>& node = lender->nodes;
  EXPECT_THAT((*borrower->nodes[1]->reach_tips)[0], ElementsAre(node[0], node[3], node[2]));
}

TEST(Directions, TheHigherNumberedNeighbourComesFirst) {
  const OwnedTree tree = Tree_From("(A,B,(C,D));");
  EXPECT_FATAL(Check_Dirs(tree.get()), "Edge 0 ; v1=1 v2=5\n. Err in file utilities");
  Update_Dirs(tree.get());
  Check_Dirs(tree.get());
  const Edge* inner = tree->edges[2];
  EXPECT_THAT((std::array{inner->dir_v1, inner->dir_v2, inner->dir_v3, inner->dir_v4}),
              ElementsAre(1, 0, 2, 1));
  Fill_Dir_Table(tree.get());
  EXPECT_EQ(Console_Output([&] { Check_Path(tree->nodes[0], tree->nodes[5], tree.get()); }),
            "path---------\npath---------\npath---------\n");
}
