/*
 * Roots a four-tip tree, moves the root along its edge and then to another edge, and checks
 * depths, ancestors and written text after each move. Depths are stored in the nodes, so they are
 * computed afresh before each look at them. A ladder of 3000 tips then does the rooting on a small
 * stack.
 */
#include "core/tree/rooted_view.h"

#include <gmock/gmock.h>

#include "core/tree/newick_writer.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

using testing::ElementsAre;

static std::vector<double> Tip_Depths(Tree* tree) {
  Dist_To_Root(tree->root_node, tree);
  std::vector<double> depths;
  for (const Node* tip : Tips(tree)) depths.push_back(tip->root_dist);
  return depths;
}

TEST(RootedView, FollowsTheRootAsItMoves) {
  const OwnedTree owner = Tree_From("(A:1,B:2,(C:3,D:4):8);");
  Tree* tree = owner.get();
  const std::vector<Node*>& node = tree->nodes;
  EXPECT_EQ(Console_Output([&] { Add_Root(tree->edges[2], tree); }),
            "\n. Add root on edge 2 left = 4 right = 5");
  // Edge 2 is 8 long and the root starts halfway, so A lies 4 + 1 = 5 deep and D 4 + 4 = 8.
  EXPECT_THAT(Tip_Depths(tree), ElementsAre(5, 6, 7, 8));
  EXPECT_EQ(node[4]->ancestor, tree->root_node);
  EXPECT_EQ(node[3]->ancestor, node[5]);

  tree->root_pos = 0.25;
  Update_Root_Pos(tree);
  // At 0.25 the left part is 2 and the right part 6: A lies 2 + 1 = 3 deep, C 6 + 3 = 9.
  EXPECT_THAT(Tip_Depths(tree), ElementsAre(3, 4, 9, 10));
  std::string text;
  R_wtree(tree->root_node, node[5], text, tree);
  EXPECT_EQ(text, "(C:3.0000000000,D:4.0000000000):6.0000000000,");

  tree->root_pos = 0;
  EXPECT_THAT(Console_Output([&] { Add_Root(node[3]->b[0], tree); }),
              testing::EndsWith("\n. WARNING: you put the root at a weird position..."));
  // Position 0 on D's edge puts the root right at node 5, so A lies 0 + 8 + 1 = 9 deep.
  EXPECT_THAT(Tip_Depths(tree), ElementsAre(9, 10, 3, 4));
  EXPECT_EQ(node[4]->ancestor, node[5]);

  // Writing takes the root off again, which the two checks after this one rely on.
  EXPECT_EQ(Write_Tree(tree), Write_Tree(Tree_From("(A:1,B:2,(C:3,D:4):8);").get()));
  EXPECT_EQ(tree->root_node, nullptr);
  EXPECT_EQ(node[3]->ancestor, nullptr);
}

// Each node lies beyond its ancestor, by the length between them, down to the root.
TEST(RootedView, ReachesEveryNodeOfATreeDeeperThanTheStack) {
  const OwnedTree owner = Tree_From(Ladder_Newick(3000));
  Tree* tree = owner.get();
  for (Edge* edge : Edges(tree)) edge->length = (1 + edge->num % 5) / 8.0;  // sums are exact
  Console_Output([&] {
    On_Small_Stack([&] {
      Add_Root(tree->edges[1], tree);
      Dist_To_Root(tree);
    });
  });
  const Node* root = tree->root_node;
  for (const Node* node : tree->nodes) {
    const Node* ancestor = node->ancestor;
    ASSERT_NE(ancestor, nullptr) << node->num;
    // The root splits one edge in two, so the nodes on either side of it take their part from the
    // root's own slots.
    const double length = ancestor == root ? root->branch_len[Slot_Of(root, node)]
                                           : Edge_Between(ancestor, node)->length;
    EXPECT_EQ(node->root_dist, ancestor->root_dist + length) << node->num;
  }
}
