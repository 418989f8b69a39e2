/*
 * Renumbers, collapses and releases parts of five-tip trees and compares the result with nodes and
 * edges picked by hand. Nodes 0 to 4 are the tips A to E; 5 joins A and B to 6, which joins C to
 * 7.
 */
#include "core/tree/walks.h"

#include <gmock/gmock.h>

#include "support/trees.h"

using testing::ElementsAre;

TEST(Walks, RenumberFromAnotherTip) {
  const OwnedTree tree = Tree_From("(A,B,(C,(D,E)));");
  // Copies, because the renumbering rearranges the tree's own vectors.
  const std::vector<Node*> node = tree->nodes;
  const std::vector<Edge*> edge = tree->edges;
  int next_edge = 0, next_tip = 0, next_inner = 5;
  Reassign_Edge_Nums(node[4], node[7], next_edge, tree.get());
  Reassign_Node_Nums(node[4], node[7], next_tip, next_inner, tree.get());
  Expect_Well_Formed(tree.get());
  EXPECT_THAT(tree->edges,
              ElementsAre(edge[6], edge[4], edge[2], edge[0], edge[1], edge[3], edge[5]));
  // E trades places with A while B, C and D keep theirs; the inner nodes take 5, 6 and 7 in the
  // order walked from E.
  EXPECT_THAT(tree->nodes,
              ElementsAre(node[4], node[1], node[2], node[3], node[0], node[7], node[6], node[5]));
}

TEST(Walks, ShortInternalEdgesMakeAPolytomy) {
  const OwnedTree tree = Tree_From("(A:1,B:0,(C:1,(D:1,E:1):.1):.01);");
  const std::vector<Node*>& node = tree->nodes;
  for (Edge* edge : Edges(tree.get())) Detect_Polytomies(edge, 0.1);
  std::vector<Node*> border;
  Get_List_Of_Nodes_In_Polytomy(node[0], node[5], border);
  // 0.01 is under the limit, so 5 and 6 merge; 0.1 is not, so 7 stays on the border. B is there
  // too, its length of 0 notwithstanding.
  EXPECT_THAT(border, ElementsAre(node[1], node[2], node[7]));
  EXPECT_EQ(Edge_Between(node[5], node[6])->length, 0.0);
}

TEST(Walks, ReleasingASubtreeLeavesTheRest) {
  const OwnedTree tree = Tree_From("(A,B,(C,(D,E)));");
  const std::vector<Node*> node = tree->nodes;
  Free_SubTree(node[5], node[6], tree.get());
  // Node 6 itself stays, holding only edge 2, which leads back to 5.
  EXPECT_THAT(tree->nodes,
              ElementsAre(node[0], node[1], nullptr, nullptr, nullptr, node[5], node[6], nullptr));
  EXPECT_THAT(node[6]->b, ElementsAre(tree->edges[2], nullptr, nullptr));
}
