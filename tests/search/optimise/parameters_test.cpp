/*
 * Fits model parameters and branch lengths on real and tiny alignments and checks where the fits
 * end. Some tests compare the likelihood with known optima or with one computed afresh, others
 * look at the printed progress or at extreme parameter values. The tree is changed in place by
 * every fit, so later steps in a test continue from the state that earlier ones left.
 */
#include <gmock/gmock.h>

#include <regex>

#include "model/likelihood/likelihood.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/model_parameters.h"
#include "search/optimise/other_searches.h"
#include "support/console.h"
#include "support/searching.h"

// The figures are the best that two unrelated programs reach.
TEST(Fitting, ReachesTheKnownOptimum) {
  const std::tuple<const char*, const char*, double, double> cases[] = {
      {"primates", "-m JC69 -c 1", -6424.202, 0.12},
      {"primates", "-m K80", -5950.873, 0.12},
      {"primates", "-m F81", -6125.745, 0.12},
      {"primates", "-m HKY85", -5728.062, 0.12},
      {"primates", "-m TN93", -5728.058, 0.12},
      {"primates", "-m GTR", -5719.356, 0.52},
      {"primates", "-m 010010", -5728.062, 0.12},
      {"primates", "-m HKY85 -c 1 -v e", -5773.306, 0.52},
      {"primates", "-m HKY85 -f m", -5711.938, 0.12},
      {"primates", "-m GTR -f m", -5708.923, 0.52},
      {"plastid", "-m LG", -4778.145, 0.11},
      {"plastid", "-m WAG -v e", -4813.634, 0.51},
  };
  // The slack is a distance in log units on either side, so a fit that ends too high fails as well
  // as one that ends too low.
  for (const auto& [name, options, lnL, slack] : cases) {
    const Analysis analysis = Load(name, options);
    Fit_Fixed_Topology(analysis.tree);
    EXPECT_NEAR(analysis.tree->c_lnL, lnL, slack) << options;
    // The stored likelihood must match the lengths and parameters left in the tree, not those of
    // some earlier trial.
    EXPECT_NEAR(analysis.tree->c_lnL, Fresh_Lk(analysis.tree), 1e-7) << options;
  }
}

TEST(Fitting, ReportsTheParametersInTheirOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"-m JC69 -c 1", ""},
      {"-m 000000 -a 1 -v e", "|[P-inv              ]#"},
      {"-m GTR -f m", "|[GTR parameters     ]|[Alpha              ]#|[Nucleotide freqs.  ]"},
      {"-m TN93 -v e",
       "|[Ts/ts ratio        ]#|[Lambda             ]#|[Alpha              ]#|[P-inv              "
       "]#"},
  };
  // Times and likelihoods vary, so the head of each line becomes a bar and each printed value a
  // hash. A line such as "[Alpha              ][  0.512345]" ends up as "[Alpha              ]#".
  const std::regex start(R"(\n\. \([ \d]{5} sec\) \[ {5}-\d{4}\.\d{4}\] )");
  const std::regex value(R"(\[[ \d]{3}\.\d{6}\])");
  for (const auto& [options, expected] : cases) {
    const Analysis analysis = Load("primates", options);
    const std::string lines = Console_Output([&] { Optimiz_All_Free_Param(analysis.tree, true); });
    EXPECT_EQ(std::regex_replace(std::regex_replace(lines, start, "|"), value, "#"), expected);
  }
}

// Transversions only, so that the ratio sinks to the least that the frequencies can carry.
TEST(Fitting, OfF84FrequenciesIsNotUpsetByTheRatioThatATrialNeeds) {
  const Analysis analysis(Phylip({"GTAAT", "GTAAT", "GTAAT", "CTAAT", "GTAAA", "GTAAT"}), "",
                          "-m F84 -f m");
  Tree* tree = analysis.tree;
  for (int round = 0; round < 5; ++round) {
    // Taken anew in each round, so no single round may lose more than 1e-7, even if the five
    // together gain.
    const double before = Lk_With_All_Sides(tree);
    Optimize_All_Lengths(tree);
    Optimiz_All_Free_Param(tree, false);
    EXPECT_GT(Fresh_Lk(tree), before - 1e-7);
  }
}

TEST(Fitting, ByBracketAndGoldenSectionAgreesWithBrent) {
  const Analysis analysis = Load("primates", "-m K80 -c 1");
  Tree* tree = analysis.tree;
  double& ratio = tree->mod->ts_tv_ratio;
  // The second variable is initialised after the search has run, so it keeps the optimum before
  // the next calls move ratio again.
  const double lnL = Generic_Brent(ratio, tree, {0.1, 1, 100}, 1e-6), best_ratio = ratio;

  const SampledBracket bracket = Generic_Brak(0.5, 1, ratio, {0.1, 100}, tree);
  const Sample golden = RRparam_GTR_Golden(ratio, tree, bracket.Points(), 1e-6, 100);
  EXPECT_NEAR(golden.x, best_ratio, 1e-3);
  // The sample holds the negated log-likelihood, hence the sign.
  EXPECT_NEAR(golden.value, -lnL, 1e-6);
  // With the upper limit lowered to 2, the last point of the bracket must stop exactly on it.
  EXPECT_EQ(Generic_Brak(0.5, 1, ratio, {0.1, 2}, tree).c.x, 2);
}

TEST(Fitting, KeepsTheShapeFiniteHoweverOftenItDoubles) {
  const Analysis analysis("3 3\nA ACG\nB CCT\nC AGG\n", "(A:0.5,B:0.5,C:0.5);", "-m JC69");
  Lk(analysis.tree);
  // A value that doubled in each of 1100 fits would pass 2^1024 and overflow a double.
  for (int fit = 0; fit < 1100; ++fit) Optimiz_All_Free_Param(analysis.tree, false);
  EXPECT_THAT(analysis.io->mod->alpha, testing::AllOf(testing::Gt(1e6), testing::Le(1e10)));
}
