/*
 * Measures how far the edges of a subtree lie from a starting node, and lists and ranks them, on a
 * five-taxon tree worked by hand and on a ladder of 3000 taxa. Get_Dist_Btw_Edges leaves its
 * results in the edges themselves, so it has to run before the list is sorted or read.
 */
#include "search/spr/candidates/edge_lists.h"

#include <gmock/gmock.h>

#include "core/base/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

TEST(EdgeLists, CoverASubtreeAndSortByDistance) {
  const OwnedTree tree = Tree_From("(a:1,b:1,((c:2,d:4):8,e:16):32);");
  const Node* from = Tip_Named(tree.get(), "a")->v[0];
  Node* root = Tip_Named(tree.get(), "e")->v[0];
  std::vector<Edge*> edges;
  std::vector<Target> targets;
  Get_List_Of_Target_Edges(from, root, edges);
  Get_List_Of_Adjacent_Targets(from, root, targets);
  std::string visited;
  for (const Target& target : targets) {
    visited += target.node->name + std::to_string(static_cast<int>(target.edge->length)) + ' ';
  }
  EXPECT_EQ(visited, "8 c2 d4 e16 ");

  Get_Dist_Btw_Edges(from, root);
  Sort_List_Of_Adjacent_Targets(edges);
  std::vector<std::pair<int, double>> distances;
  // Half of each length on the path counts: for d, 8 / 2 + 4 / 2 = 6. That 6 stands before c's 5,
  // so equal steps are not ranked by length.
  for (const Edge* edge : edges) distances.emplace_back(edge->topo_dist, edge->len_dist);
  EXPECT_EQ(distances, (decltype(distances){{1, 4}, {1, 8}, {2, 6}, {2, 5}}));
}

// From the first tip of the ladder, the edge to each later tip is one step further, but for the
// last.
TEST(EdgeLists, MeasureATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 3000;
  const OwnedTree tree = Tree_From(Ladder_Newick(N_TAXA));
  for (Edge* edge : Edges(tree.get())) edge->length = 1;
  const Node* tip = Tip_Named(tree.get(), "t0");
  On_Small_Stack([&] { Get_Dist_Btw_Edges(tip, tip->v[0]); });
  for (int k = 1; k < N_TAXA; ++k) {
    const Edge* edge = Tip_Named(tree.get(), Format("t%d", k))->b[0];
    // t2998 and t2999 share the last inner node, so both are 2998 steps away.
    ASSERT_EQ(edge->topo_dist, std::min(k, N_TAXA - 2)) << k;
    ASSERT_EQ(edge->len_dist, edge->topo_dist / 2.0) << k;
  }
}
