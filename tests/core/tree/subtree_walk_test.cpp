#include "core/tree/subtree_walk.h"

#include <gmock/gmock.h>

#include "core/tree/sides.h"
#include "support/small_stack.h"
#include "support/trees.h"

using testing::ElementsAre;

// The names of the ends of each step, and a mark where the walk leaves it.
static std::vector<std::string> Steps_Of(const Tree* tree, const Node* parent, Node* node,
                                         const Edge* barrier = nullptr) {
  std::vector<std::string> steps;
  const auto name = [&](const Node* end) {
    return end->name.empty() ? std::to_string(end->num) : end->name;
  };
  Walk_Subtree(
      parent, node,
      [&](Node* from, Node* to) {
        steps.push_back(name(from) + ">" + name(to));
        return to != Tip_Named(tree, "C")->v[0];
      },
      [&](Node* from, Node* to) { steps.push_back(name(from) + "<" + name(to)); }, barrier);
  return steps;
}

TEST(SubtreeWalk, StepsInSlotOrderAndStopsWhereAsked) {
  const OwnedTree tree = Tree_From("(A,B,(C,(D,E)));");
  Node* const* node = tree->nodes.data();
  // Node 5 holds A and B; 6 holds C and 7, which holds D and E. The walk does not go beyond 6.
  EXPECT_THAT(Steps_Of(tree.get(), node[0], node[5]), ElementsAre("5>B", "5<B", "5>6", "5<6"));
  EXPECT_THAT(Steps_Of(tree.get(), nullptr, node[5]),
              ElementsAre("5>A", "5<A", "5>B", "5<B", "5>6", "5<6"));
  EXPECT_THAT(Steps_Of(tree.get(), node[0], node[5], node[5]->b[1]), ElementsAre("5>6", "5<6"));
  EXPECT_THAT(Steps_Of(tree.get(), node[5], node[0]), ElementsAre());
}

TEST(SubtreeWalk, GoesAsDeepAsTheTree) {
  constexpr int N_TAXA = 5000;
  const OwnedTree tree = Tree_From(Ladder_Newick(N_TAXA));
  std::vector<int> tips_beyond(tree->nodes.size());
  const Node* tip = tree->nodes[0];
  On_Small_Stack([&] {
    Post_Order_Steps(tip, tip->v[0], [&](const Node* from, const Node* to) {
      tips_beyond[from->num] += Is_Tip(to) ? 1 : tips_beyond[to->num];
    });
  });
  EXPECT_EQ(tips_beyond[tip->v[0]->num], N_TAXA - 1);
}
