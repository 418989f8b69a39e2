/*
 * Checks branch supports from the parametric test, from resampled site likelihoods and from the
 * bootstrap against values that can be worked out by hand. The early tests feed bare numbers to
 * the statistics. The later ones run on an alignment that fits TRUE_TREE, mostly with NEAR_TREE as
 * the topology, so the branch around t0 and t2 is known to be wrong. Seeds are fixed and
 * tolerances left where random draws decide the result.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "search/nni/simultaneous.h"
#include "search/spr/pass.h"
#include "search/support/alrt.h"
#include "search/support/bootstrap.h"
#include "search/support/site_resampling.h"
#include "support/console.h"
#include "support/searching.h"

TEST(ParametricSupport, FollowsTheChiSquareDistribution) {
  for (double statistic = 0.01; statistic < 12; statistic *= 1.3) {
    // Half the mass lies at zero and half follows a chi-square with one degree of freedom, whose
    // distribution function is erf(sqrt(x / 2)). At 3.841 that is 0.95, which makes the mixture
    // 0.975.
    const double mixture = (1 + std::erf(std::sqrt(statistic / 2))) / 2;
    EXPECT_NEAR(Statistics_To_Probabilities(statistic), std::pow(mixture, 3), 0.012) << statistic;
  }
  // Both ends stop short of the exact limits: this is 0.50005 cubed, not 0.125, and the value at
  // 12.116 is 0.99995 cubed.
  EXPECT_DOUBLE_EQ(Statistics_To_Probabilities(0), 0.12503750375012498);
  EXPECT_DOUBLE_EQ(Statistics_To_Probabilities(3.841), std::pow(0.975, 3));
  EXPECT_DOUBLE_EQ(Statistics_To_Probabilities(12.116), 0.999850007499875);
}

// The present topology leads the second by 21 over 400 sites that each favour one of them by 1, so
// a resampled lead has a standard deviation of 20. The third is the same as the second.
TEST(SiteResampling, GivesTheSharesOfTheNormalApproximation) {
  Tree tree;
  for (int site = 0; site < 400; ++site) {
    tree.nni_site_lnL[0].push_back(-5 + (site % 2 == 0 ? 1 : -1) + 21.0 / 400);
    tree.nni_site_lnL[1].push_back(-5);
  }
  tree.nni_site_lnL[2] = tree.nni_site_lnL[1];
  // The lead is 1.05 standard deviations, which gives about 0.853. By symmetry that is the share
  // of centred leads below 21 as well as the share of uncentred ones above 0.
  const double below_lead = (1 + std::erf(21.0 / 20 / std::sqrt(2))) / 2;
  std::srand(1);
  EXPECT_NEAR(Statistics_To_SH(&tree), below_lead, 0.04);
  EXPECT_NEAR(Statistics_to_RELL(&tree), below_lead, 0.04);

  // The other way round, with the third out of the running.
  for (double& lnL : tree.nni_site_lnL[2]) lnL -= 1;
  // Without the penalty the third would now tie with the first in every replicate, as both would
  // hold the same values.
  tree.nni_site_lnL[0].swap(tree.nni_site_lnL[1]);
  EXPECT_NEAR(Statistics_to_RELL(&tree), 1 - below_lead, 0.04);
}

TEST(SiteResampling, TheSumOfDifferencesIsWeighted) {
  const Analysis analysis(Phylip({"AAAC", "AAAC", "AAAG"}), "(t0:1,t1:1,t2:1);", "");
  const std::vector<double> first = {-1, -4}, second = {-2, -2};
  // Three columns share the pattern AAA and one is CCG, so the differences 1 and -2 add up to 3 *
  // 1 - 2 = 1. Unweighted they would give -1 and the opposite verdict.
  EXPECT_TRUE(KH_Test(first, second, analysis.tree));
  EXPECT_FALSE(KH_Test(second, first, analysis.tree));
}

TEST(Alrt, SupportsTheTrueBranchesAndNotAWrongOne) {
  std::map<int, double> supports;
  for (int kind : {ALRT_STAT, ALRT_CHI2, ALRT_MIN_SH_CHI2, ALRT_SH_LIKE}) {
    const ClearData data(NEAR_TREE, "-b -" + std::to_string(kind));
    Tree* tree = data.tree;
    const auto lengths = Lengths_By_Split(tree);
    // Seeding anew for each kind repeats the same draws, on which the exact comparison with
    // std::min below relies.
    std::srand(1);
    aLRT(tree);
    EXPECT_EQ(Lengths_By_Split(tree), lengths);
    const Edge *wrong = Edge_Around(tree, {"t0", "t2"}), *right = Edge_Around(tree, {"t6", "t7"});
    EXPECT_EQ(wrong->support, 0);
    EXPECT_EQ(wrong->alrt_stat, kind == ALRT_STAT ? -1 : 0);
    const NniRecord* record = right->nni_rec;
    EXPECT_EQ(right->alrt_stat, 2 * (record->lk0 - std::max(record->lk1, record->lk2)));
    supports[kind] = right->support;
  }
  EXPECT_GT(supports[ALRT_STAT], 12.116);
  EXPECT_DOUBLE_EQ(supports[ALRT_CHI2], 0.999850007499875);
  EXPECT_THAT(supports[ALRT_SH_LIKE], testing::AllOf(testing::Gt(0.9), testing::Le(1)));
  EXPECT_EQ(supports[ALRT_MIN_SH_CHI2], std::min(supports[ALRT_CHI2], supports[ALRT_SH_LIKE]));
}

TEST(Alrt, LocksTheTopology) {
  const ClearData data(TRUE_TREE, "-b -1");
  aLRT(data.tree);
  // The statement runs in a child process, so the tree is unchanged for the next check.
  EXPECT_FATAL(Simu(data.tree, 1), "The tree topology is locked.");
  EXPECT_FATAL(Speed_Spr(data.tree, 1), "The tree topology is locked.");
}

TEST(Bootstrap, DrawsEachPatternInProportionToItsWeight) {
  const DataSet data({std::string(900, 'A') + std::string(100, 'C'), std::string(1000, 'A')});
  // Listed before the first draw, because Resample_Weights overwrites the weights and each
  // replicate must draw from the original ones.
  const std::vector<int> sites = List_Sites(data.cseq);
  std::set<int> counts;
  std::srand(1);
  for (int replicate = 0; replicate < 10; ++replicate) {
    Resample_Weights(sites, data.cseq);
    // The count is binomial with mean 100 and standard deviation sqrt(1000 * 0.1 * 0.9), about
    // 9.5.
    EXPECT_NEAR(data.cseq->weights[1], 100, 35);
    counts.insert(data.cseq->weights[1]);
  }
  EXPECT_GT(counts.size(), 3);
}

TEST(Bootstrap, CountsTheReplicatesThatShareEachBranch) {
  // A row of progress holds 20 dots, so 21 replicates also cover the start of a second row.
  const std::tuple<const char*, int, std::string> cases[] = {
      {"", 21, std::string(20, '.') + "]   20/  21\n  [.]   21/  21\n "},
      {"-o n", 20, std::string(20, '.') + "]   20/  20\n  "},
      {"-s SPR --g_pars --varek_spr -v e", 3, "...]    3/   3\n "}};
  for (const auto& [options, count, marks] : cases) {
    const ClearData data(NEAR_TREE, options + (" -b " + std::to_string(count)));
    data.io->write_boot_files = false;
    std::srand(1);
    EXPECT_EQ(Console_Output([&] { Bootstrap(data.tree); }),
              "\n\n. Non parametric bootstrap analysis \n\n  [" + marks);
    const Edge* wrong = Edge_Around(data.tree, {"t0", "t2"});
    for (const Edge* edge : Edges(data.tree)) {
      // The split at a tip is in every topology and would tell nothing.
      if (!Is_Internal(edge)) continue;
      EXPECT_NEAR(edge->boot_count, edge == wrong ? 0 : count, 1) << options;
    }
  }
}
