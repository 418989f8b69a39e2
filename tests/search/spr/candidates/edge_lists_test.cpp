#include "search/spr/candidates/edge_lists.h"

#include <gmock/gmock.h>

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
  for (const Edge* edge : edges) distances.emplace_back(edge->topo_dist, edge->len_dist);
  EXPECT_EQ(distances, (decltype(distances){{1, 4}, {1, 8}, {2, 6}, {2, 5}}));
}
