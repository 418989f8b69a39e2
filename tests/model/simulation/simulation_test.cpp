/*
 * Simulates sequences along a tree and scales edge lengths by random rate classes, then checks
 * what can be known of the outcome. Evolve writes new sequences into a Cseq from a model and a
 * tree; fitting a model to such data must lead back to the true parameters. Random_Lineage_Rates
 * needs a rooted tree, so Add_Root runs first, and it is then started once for each child of the
 * root. Both draw random numbers, hence the std::srand calls before checks that hang on the draws.
 */
#include "support/simulation.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/tree/rooted_view.h"
#include "model/simulation/evolve.h"
#include "model/simulation/lineage_rates.h"
#include "search/optimise/model_parameters.h"
#include "support/analysis.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

static const char* const FIVE_TAXA = "((t0:0.1,t1:0.3):0.15,t2:0.2,(t3:0.05,t4:0.4):0.1);";

// Its frequencies are 0.4, 0.1, 0.2 and 0.3.
static std::string Skewed_Alignment() { return Phylip(std::vector<std::string>(5, "AAAACGGTTT")); }

TEST(Evolve, GivesBackTheTrueParametersAndLengths) {
  Analysis truth(Skewed_Alignment(), FIVE_TAXA, "-m HKY85 -t 6 -a 0.5");
  // The truth has its ratio and alpha fixed at 6 and 0.5, while the fit estimates both. With 40000
  // sites the sampling error should stay within the tolerances below.
  Analysis fit(Simulated_Alignment(truth.tree, 40000), FIVE_TAXA, "-m HKY85 -t e -a e");
  Round_Optimize(fit.tree, MAX_OPTIMISATION_ROUNDS);

  const Model* mod = fit.tree->mod;
  EXPECT_NEAR(mod->ts_tv_ratio, 6, 0.3);
  EXPECT_NEAR(mod->alpha, 0.5, 0.03);
  EXPECT_THAT(mod->eq_freqs, testing::Pointwise(testing::DoubleNear(0.01), {0.4, 0.1, 0.2, 0.3}));
  for (const Edge* edge : Edges(truth.tree)) {
    // Both trees come from the same Newick text, so edges with the same num correspond.
    EXPECT_NEAR(fit.tree->edges[edge->num]->length / edge->length, 1, 0.1);
  }
}

TEST(Evolve, NeedsOnlyABareTreeAndReplacesCompressedPatterns) {
  Analysis data(Skewed_Alignment(), FIVE_TAXA, "");
  const OwnedTree bare = Tree_From("((t0:0,t1:0):50,t2:0,(t3:0,t4:0):0);");
  // Evolve overwrites the alignment it is given, so it works on a copy. The ten columns held only
  // four distinct patterns, with weights 4, 1, 2 and 3; afterwards each simulated site is a
  // pattern of its own with weight 1.
  Cseq simulated = *data.cseq;
  std::srand(1);
  Evolve(&simulated, data.tree->mod, bare.get());

  const auto row = [&](const char* name) {
    return simulated.seqs[Tip_Named(bare.get(), name)->num].chars;
  };
  EXPECT_EQ(simulated.n_patterns, 10);
  EXPECT_EQ(simulated.weights, std::vector<int>(10, 1));
  EXPECT_THAT(row("t0"), testing::MatchesRegex("[ACGT]{10}"));
  // No length separates t0 from t1, or t2 from t4, so those pairs must agree. The edge of length
  // 50 makes the two groups practically independent, and a match at all ten sites very unlikely.
  EXPECT_EQ(row("t0"), row("t1"));
  EXPECT_NE(row("t0"), row("t2"));
  EXPECT_EQ(row("t2"), row("t4"));
}

// Over edges of no length, every tip takes the state of the first, whatever its row held before.
TEST(Evolve, FollowsATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 3000;
  const Ladder data(N_TAXA, "-m HKY85 -a 0.5");
  const OwnedTree bare = Tree_From(Ladder_Newick(N_TAXA));
  Cseq simulated = *data.cseq;
  std::srand(1);
  On_Small_Stack([&] { Evolve(&simulated, data.tree->mod, bare.get()); });
  for (const Seq& seq : simulated.seqs) ASSERT_EQ(seq.chars, simulated.seqs[0].chars);
}

TEST(LineageRates, FollowATreeDeeperThanTheStack) {
  const OwnedTree tree = Tree_From(Ladder_Newick(3000));
  for (Edge* edge : Edges(tree.get())) edge->length = 1;
  Console_Output([&] { Add_Root(tree->edges[0], tree.get()); });
  On_Small_Stack([&] {
    for (const Node* child : Root_Children(tree.get())) {
      Random_Lineage_Rates(tree->root_node, child, nullptr, std::vector{0.5, 2.0}, 0, 1,
                           tree.get());
    }
  });
  for (const Edge* edge : Edges(tree.get())) {
    const bool is_root = edge == tree->root_edge;
    // The other edges all end up in the first class, which halves their length from 1 to 0.5. The
    // root edge keeps its length and gets no label.
    ASSERT_EQ(edge->labels,
              is_root ? std::vector<std::string>{} : std::vector<std::string>{"SLOW"});
    ASSERT_EQ(edge->length, is_root ? 1 : 0.5);
  }
}

TEST(LineageRates, ScaleAndLabelEveryEdgeButTheRootEdge) {
  struct Case {
    std::vector<double> multipliers;
    double p_keep;
    std::vector<std::string> labels;
  };
  const std::map<std::string, double> factor_of = {{"SLOW", 0.5}, {"MEDIUM", 1}, {"FAST", 2}};
  // With p_keep 1 the edges stay in starting class 0; with 0 and three classes, none is left in
  // it. The lone multiplier 2 is labelled FAST although its index is 0, so the label follows the
  // value and not the position. Labels are listed alphabetically, the order of the std::set they
  // are compared with.
  const Case cases[] = {
      {{0.5, 1, 2}, 1, {"SLOW"}}, {{0.5, 1, 2}, 0, {"FAST", "MEDIUM"}}, {{2}, 0, {"FAST"}}};
  for (const Case& test : cases) {
    std::mt19937 random(1);
    const std::string newick = Random_Newick(20, random);
    // The second tree keeps the unscaled lengths, matched by edge num.
    const OwnedTree tree = Tree_From(newick), before = Tree_From(newick);
    Console_Output([&] { Add_Root(tree->edges[5], tree.get()); });
    std::srand(1);
    for (const Node* child : Root_Children(tree.get())) {
      const int n_classes = static_cast<int>(test.multipliers.size());
      Random_Lineage_Rates(tree->root_node, child, nullptr, test.multipliers, 0, n_classes,
                           test.p_keep, tree.get());
    }

    std::set<std::string> seen;
    for (const Edge* edge : Edges(tree.get())) {
      ASSERT_EQ(edge->labels.size(), edge == tree->root_edge ? 0u : 1u);
      const double factor = edge->labels.empty() ? 1 : factor_of.at(edge->labels[0]);
      // Exact equality is fair here, because multiplying by 0.5, 1 or 2 does not round.
      EXPECT_EQ(edge->length, factor * before->edges[edge->num]->length);
      seen.insert(edge->labels.begin(), edge->labels.end());
    }
    EXPECT_THAT(seen, testing::ElementsAreArray(test.labels));
  }
}
