/*
 * Tests the searches over node times, branch rates and a shape parameter on a rooted tree with a
 * clock. The fixture simulates its data from the same lengths that its times and rates imply, so
 * the true values are known and the searches should return to them. Lk_Triplet is the link: it
 * limits a node's time to the range its neighbours allow, sets the lengths around the node from
 * times and rates, and returns the log-likelihood.
 */
#include "search/optimise/clock_searches.h"

#include <gmock/gmock.h>

#include "core/tree/rooted_view.h"
#include "model/clock/branch_rates.h"
#include "model/clock/node_times.h"
#include "model/clock/rates.h"
#include "model/likelihood/likelihood.h"
#include "support/analysis.h"
#include "support/console.h"
#include "support/simulation.h"
#include "support/trees.h"

using testing::HasSubstr;

// The rooted tree (((t0,t1),t2),(t3,t4)) at a clock rate of 0.1, with the lineage of t0 twice as
// fast. Its inner nodes have the times 1, 2.5 and 1.5, and its root 4.
struct ClockTree : testing::Test {
  // Each length is clock rate times edge rate times elapsed time: t1 has 0.1 * 1 = 0.1, and t0, at
  // rate 2, has 0.2. The 0.4 spans the root: 0.1 * (4 - 2.5) + 0.1 * (4 - 1.5).
  static constexpr const char* NEWICK = "((t0:0.2,t1:0.1):0.15,t2:0.25,(t3:0.15,t4:0.15):0.4);";
  static constexpr const char* OPTIONS = "-m K80 -t 3 -c 1 --n_rr_branch 4";
  Analysis truth{Phylip(std::vector<std::string>(5, "ACGT")), NEWICK, OPTIONS};
  // Uses truth, so truth must be declared first: members are initialised in the order of their
  // declaration.
  Analysis analysis{Simulated_Alignment(truth.tree, 20000), NEWICK, OPTIONS};
  Tree* tree = analysis.tree;
  Node* low = Tip_Named(tree, "t0")->v[0];
  Node* high = Tip_Named(tree, "t2")->v[0];
  Node* other = Tip_Named(tree, "t3")->v[0];

  ClockTree() {
    // The root has to exist before its time can be set below.
    Console_Output([&] { Add_Root(Edge_Between(high, other), tree); });
    tree->rates = Make_Rates(tree);
    tree->rates->clock_rate = 0.1;
    tree->rates->edge_rate[Tip_Named(tree, "t0")->b[0]->num] = 2;
    Time(low) = 1;
    Time(high) = 2.5;
    Time(other) = 1.5;
    Time(tree->root_node) = 4;
    Lk_With_All_Sides(tree);
  }
  ~ClockTree() override { Free_Rates(nullptr, tree->rates); }

  double& Time(const Node* node) { return tree->rates->node_time[node->num]; }
};

TEST_F(ClockTree, TrueTimesGiveTheTrueLengths) {
  const double lnL = tree->c_lnL;
  for (Node* node : Internal_Nodes(tree)) {
    // A length of 9 is far off, so the old likelihood returns only if all lengths around the node
    // are worked out again.
    for (Edge* edge : node->b) edge->length = 9;
    EXPECT_NEAR(Lk_Triplet(node->ancestor, node, tree), lnL, 1e-7);
  }
}

TEST_F(ClockTree, ATimeIsKeptBetweenThoseOfChildrenAndParent) {
  // The parent is at 4 and the oldest child at 1, so 7 comes down to 4 and 0.2 goes up to 1.
  for (const auto& [given, kept] : {std::pair(7.0, 4.0), std::pair(0.2, 1.0)}) {
    Time(high) = given;
    const double lnL = Lk_Triplet(tree->root_node, high, tree);
    EXPECT_EQ(Time(high), kept);
    EXPECT_NEAR(lnL, Fresh_Lk(tree), 1e-7);
  }
  // The root is now younger than the node at 1, which leaves no time that would suit both limits.
  Time(tree->root_node) = 0.5;
  EXPECT_FATAL(Lk_Triplet(tree->root_node, high, tree), "up_bound = 0.50*, low_bound = 1.0");
  EXPECT_FATAL(Lk_Triplet(low, tree->nodes[0], tree), "lk at line 1280");
}

TEST_F(ClockTree, TheSearchFindsTheTrueTimes) {
  for (Node* node : Internal_Nodes(tree)) {
    // Both times are read first, because the search overwrites the node's own. It starts close to
    // the parent, for example at 3.8 where the parent is at 4 and the truth is 2.5.
    const double true_time = Time(node), oldest = Time(node->ancestor);
    const double lnL =
        Node_Time_Brent(node->ancestor, node, tree, {0, 0.95 * oldest, oldest}, 1e-4, 100);
    EXPECT_NEAR(Time(node), true_time, 0.08);
    EXPECT_NEAR(lnL, Return_Lk(tree), 1e-7);
  }
}

TEST_F(ClockTree, BranchRateClassesKeepTheirPriorAndLeaveRatesNeutral) {
  const double lnL = tree->c_lnL;
  EXPECT_THAT(Post_Prob_Rates_At_Given_Edge(tree->edges[2], tree),
              testing::Pointwise(testing::DoubleEq(), {0.25, 0.25, 0.25, 0.25}));
  EXPECT_NEAR(Lk_With_MAP_Branch_Rates(tree), lnL, 1e-7);
  // This includes the edge of t0, which the fixture had given the rate 2.
  EXPECT_THAT(tree->rates->edge_rate, testing::Each(NEUTRAL_RATE));
}

TEST_F(ClockTree, TheShapeSearchMovesOnlyForAGain) {
  Model* mod = tree->mod;
  const std::string flat = Console_Output([&] {
    // The likelihood does not respond to this shape here, so no step is a gain and the value must
    // stay exactly 0.1.
    Branch_Rate_Shape_Brent(mod->branch_rr_shape, tree, {0.01, 0.1, 10}, 1e-3, 3);
  });
  EXPECT_EQ(mod->branch_rr_shape, 0.1);
  EXPECT_THAT(flat, testing::StartsWith("init_lnL = -"));
  EXPECT_THAT(flat, HasSubstr("\n. iter=2/10000 param val="));
  EXPECT_THAT(flat, HasSubstr("\n> iter=3/10000 param val=0.100000 fu="));

  // The search works on whatever parameter it is handed. This one does matter to the data, which
  // were made with a ratio of 3, so the start at 9 must be left.
  Console_Output([&] { Branch_Rate_Shape_Brent(mod->ts_tv_ratio, tree, {1, 9, 20}, 1e-3, 50); });
  EXPECT_NEAR(mod->ts_tv_ratio, 3, 0.15);
}
