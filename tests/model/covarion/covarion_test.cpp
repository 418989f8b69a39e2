/*
 * Checks models whose sites switch between hidden rate classes, held in an M4mod beside the plain
 * model. Enter_Covarion puts a loaded tree into that mode, after which a test sets the parameters
 * through the returned pointer or lets a search or an optimiser change them. The expected values
 * come from plain models in cases where both must agree, from clear data with a known tree, and
 * from parameters used to simulate an alignment. The likelihood arrays have to be rebuilt with
 * each switch of a tree, which is why the switches of a tree go through Switch_Tree.
 */
#include "model/covarion/covarion.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "model/likelihood/arrays.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/pair_table.h"
#include "model/substitution/model_setup.h"
#include "model/substitution/parameters.h"
#include "model/substitution/single_pmat.h"
#include "search/best_of_both.h"
#include "search/nni/simultaneous.h"
#include "search/optimise/model_parameters.h"
#include "search/spr/schedule.h"
#include "search/start/distances.h"
#include "search/support/alrt.h"
#include "search/support/bootstrap.h"
#include "support/console.h"
#include "support/searching.h"
#include "support/simulation.h"

using testing::DoubleNear;
using testing::Pointwise;

// The arrays and the triplet are laid out for the model in force, so they are freed before the
// switch and made again after it. Freeing them later would meet a model that no longer fits them.
static void Switch_Tree(Tree* tree, void (*switch_model)(Model*)) {
  Free_Tree_Lk(tree);
  Free_Triplet(tree->triplet);
  switch_model(tree->mod);
  Make_Tree_4_Lk(tree, tree->cseq, tree->cseq->n_sites);
  tree->triplet = Make_Triplet_Struct(tree->mod);
}

// The M4mod must exist before the switch, which works on it. The result can be changed afterwards,
// and the next full likelihood is expected to follow the change.
static M4mod* Enter_Covarion(Tree* tree, int n_hidden) {
  M4mod* covarion = Make_M4mod(tree->mod, n_hidden);
  Switch_Tree(tree, Switch_From_Mod_To_M4mod);
  return covarion;
}

TEST(Covarion, WithEqualMultipliersIsThePlainModelAndSwitchesBackToIt) {
  const std::pair<const char*, const char*> cases[] = {{"primates", "-m JC69 -c 1"},
                                                       {"primates", "-m F84 -t 9 -v 0.2"},
                                                       {"primates", "-m GTR -f m"},
                                                       {"primates", "-m HKY85 -s SPR --varek_spr"},
                                                       {"plastid", "-m WAG -c 2 -v 0.1"}};
  for (const auto& [name, options] : cases) {
    SCOPED_TRACE(options);
    Analysis analysis = Load(name, options);
    Tree* tree = analysis.tree;
    const double plain = Return_Lk(tree);
    // This is a copy, so the comparison at the end is with the values from before the first
    // switch.
    const std::vector<double> freqs = tree->mod->eq_freqs;

    M4mod* covarion = Enter_Covarion(tree, 3);
    // The starting multipliers differ, so the likelihood has to move. Without this check, a switch
    // that did nothing would pass the rest.
    EXPECT_GT(std::abs(Return_Lk(tree) - plain), 1);
    // The mean multiplier is 0.2 * 2 + 0.3 * 2 + 0.5 * 2 = 2. A factor common to the classes has
    // to cancel out, whatever their frequencies.
    covarion->multipl = {2, 2, 2};
    covarion->hidden_freqs = {0.2, 0.3, 0.5};
    EXPECT_NEAR(Return_Lk(tree), plain, 1e-6);
    for (Edge* edge : Edges(tree)) EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), plain, 1e-6);
    // Setting up the model again while it is switched must leave the likelihood as it was.
    Init_Model(analysis.cseq, tree->mod, nullptr);
    EXPECT_NEAR(Return_Lk(tree), plain, 1e-6);

    Switch_Tree(tree, Switch_From_M4mod_To_Mod);
    EXPECT_EQ(tree->mod->eq_freqs, freqs);
    EXPECT_NEAR(Return_Lk(tree), plain, 1e-6);
  }
}

TEST(Covarion, IsAMixtureWhenSwitchesAreRareAndOneRateWhenTheyAreConstant) {
  // The mixture is four gamma classes between which a site never moves, the limit that a tiny
  // delta has to reach. The temporary analysis lasts until the end of the statement, long enough
  // for Return_Lk.
  const double mixture = Return_Lk(Load("primates", "-c 4 -a 0.5").tree);
  Analysis analysis = Load("primates", "-c 1");
  const double one_rate = Return_Lk(analysis.tree);

  M4mod* covarion = Enter_Covarion(analysis.tree, 4);
  covarion->cov_alpha_on = true;
  covarion->alpha = 0.5;
  covarion->delta = 1e-8;
  EXPECT_NEAR(Return_Lk(analysis.tree), mixture, 1e-3);
  // With switches this frequent a site passes through the classes many times on a branch and feels
  // their average rate alone.
  covarion->delta = 1e6;
  EXPECT_NEAR(Return_Lk(analysis.tree), one_rate, 0.05);
}

TEST(Covarion, SurvivesASearchThatSavesAndRestoresTheModel) {
  Analysis analysis = Load("primates", "-c 1");
  Optimiz* optim = analysis.tree->mod->optim;
  optim->est_switch_rate = true;
  optim->show_progress = false;
  Enter_Covarion(analysis.tree, 2);
  const double start = Return_Lk(analysis.tree);
  Best_Of_NNI_And_SPR(analysis.tree);
  EXPECT_GT(analysis.tree->c_lnL, start + 1);
  // The stored likelihood has to agree with a fresh one, which it would not if a restored model
  // kept some parameter of a rejected step.
  EXPECT_NEAR(analysis.tree->c_lnL, Fresh_Lk(analysis.tree), 1e-6);
}

TEST(Covarion, IsReadyForUseAfterEitherSwitch) {
  const Analysis analysis = Load("primates", "-m GTR");
  Model* mod = analysis.tree->mod;
  // The buffer takes its size from the rate matrix at the time of the call, so the same lambda
  // serves the plain and the switched model.
  const auto pmat = [&] {
    std::vector<double> p(mod->rate_matrix.size());
    PMat(0.3, mod, p);
    return p;
  };
  const std::vector<double> plain = pmat();
  Make_M4mod(mod, 2);
  Switch_From_Mod_To_M4mod(mod);
  const std::vector<double> switched = pmat();
  // Setting the parameters once more must change nothing, which shows that the switch alone had
  // left the model complete.
  Set_Model_Parameters(mod);
  EXPECT_THAT(pmat(), Pointwise(DoubleNear(1e-12), switched));
  Switch_From_M4mod_To_Mod(mod);
  EXPECT_THAT(pmat(), Pointwise(DoubleNear(1e-12), plain));
}

TEST(Covarion, HasTheDistancesOfItsObservableProcess) {
  for (const auto& [name, options] : {std::pair("primates", "-m F84"), {"plastid", "-m WAG"}}) {
    const Analysis analysis = Load(name, options);
    Model* mod = analysis.tree->mod;
    const std::unique_ptr<Mat> plain(ML_Dist(analysis.cseq, mod));
    Enter_Covarion(analysis.tree, 2);
    // The hidden classes keep their starting multipliers here, and the distances must still be
    // those of the plain model.
    Init_Model(analysis.cseq, mod, nullptr);
    const std::unique_ptr<Mat> mat(ML_Dist(analysis.cseq, mod));
    EXPECT_THAT(mat->distances[0], Pointwise(DoubleNear(1e-6), plain->distances[0])) << name;
  }
}

TEST(Covarion, FindsAndSupportsAClearTree) {
  for (void (*search)(Tree*) : {Simu_Loop, Speed_Spr_Loop}) {
    const ClearData data(NEAR_TREE, "-m GTR -c 1 -b 3");
    Tree* tree = data.tree;
    Enter_Covarion(tree, 2);
    search(tree);
    EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
    aLRT(tree);
    // Bootstrap writes to these streams, so they have to be open before the call.
    data.io->boot_trees_stream = std::tmpfile();
    data.io->boot_stats_stream = std::tmpfile();
    Console_Output([&] { Bootstrap(tree); });
    for (const Edge* edge : Edges(tree)) {
      if (!Is_Internal(edge)) continue;
      EXPECT_GT(edge->support, 0.9);
      // The option -b 3 asks for three replicates, and each has to contain the branch.
      EXPECT_EQ(edge->boot_count, 3);
    }
    Close_File(data.io->boot_trees_stream);
    // The four frequencies follow the proportion of invariable sites in a row of the table.
    std::istringstream cells(Take_Text(data.io->boot_stats_stream));
    // The words up to and including the proportion are skipped, which leaves the stream at the
    // first frequency. A cell that cannot be read leaves a zero, outside the tolerance below.
    for (std::string word; cells >> word && word != "0.000";) continue;
    std::array<double, N_NUCLEOTIDES> freqs = {};
    for (double& freq : freqs) cells >> freq;
    EXPECT_THAT(freqs, testing::Each(DoubleNear(0.25, 0.08)));
  }
}

static const char* const TREE =
    "(((t0:0.1,t1:0.1):0.1,t2:0.15):0.3,t3:0.2,((t4:0.1,t5:0.15):0.1,t6:0.1):0.3);";

// Two hidden classes of shape 0.4, a switching rate of 0.8, and transitions five times as fast.
struct CovarionRefit : testing::Test {
  static constexpr int N_SITES = 20000;
  // Seven equal rows serve the seven tips. Their ten letters set the frequencies to A 0.4, C 0.1,
  // G 0.2 and T 0.3, which Fit looks for again.
  Analysis truth{Phylip(std::vector<std::string>(7, "AAAACGGTTT")), TREE, "-c 1 -t 5"};
  // This initialiser uses truth, so it has to be declared after it.
  M4mod* expected = Enter_Covarion(truth.tree, 2);

  // The parameters are set here and not in the fixture, so a test must call this before it
  // compares anything with expected.
  std::string Alignment() {
    expected->cov_alpha_on = true;
    expected->alpha = 0.4;
    expected->delta = 0.8;
    return Simulated_Alignment(truth.tree, N_SITES);
  }

  // The member pointer chooses which flag is raised, the one for a shape or the one for free
  // classes. The estimate of the switching rate is turned on in both cases, before the tree enters
  // the covarion mode.
  const M4mod* Fit(const Analysis& fit, bool Optimiz::*classes) {
    Optimiz* optim = fit.tree->mod->optim;
    optim->*classes = optim->est_switch_rate = true;
    const M4mod* found = Enter_Covarion(fit.tree, 2);
    Round_Optimize(fit.tree, fit.tree->cseq, MAX_OPTIMISATION_ROUNDS);
    EXPECT_NEAR(found->delta, 0.8, 0.15);
    // The rates are in the order AC, AG, AT, CG and CT, relative to GT, so the fives stand at the
    // two transitions.
    EXPECT_THAT(found->cov_rr_param, Pointwise(DoubleNear(0.4), {1, 5, 1, 1, 5}));
    EXPECT_THAT(found->observable_freqs, Pointwise(DoubleNear(0.01), {0.4, 0.1, 0.2, 0.3}));
    EXPECT_NEAR(fit.tree->c_lnL, Fresh_Lk(fit.tree), 1e-6);
    return found;
  }
};

TEST_F(CovarionRefit, FindsTheShapeOfTheHiddenClasses) {
  Analysis fit(Alignment(), TREE, "-c 1 -t e -f m");
  EXPECT_NEAR(Fit(fit, &Optimiz::est_cov_alpha)->alpha, 0.4, 0.08);
  // The option -t e asks for this ratio to be estimated, but in the covarion mode the relative
  // rates take its place, and it has to stay at its start.
  EXPECT_EQ(fit.tree->mod->ts_tv_ratio, START_TS_TV_RATIO);

  const std::vector<std::string>& labels = truth.tree->edges[0]->labels;
  EXPECT_EQ(labels.size(), size_t{N_SITES});
  // With a chance of 1/2 for either class, the standard deviation of the count is sqrt(20000) / 2,
  // about 71, so 300 allows more than four of them.
  EXPECT_NEAR(std::ranges::count(labels, "FASTER"), N_SITES / 2, 300);
}

TEST_F(CovarionRefit, FindsFreeHiddenClasses) {
  Analysis fit(Alignment(), TREE, "-c 1");
  const M4mod* found = Fit(fit, &Optimiz::cov_free);
  // The classes are compared one by one, so the fit has to find them in the same order as well as
  // with the same values.
  EXPECT_THAT(found->multipl, Pointwise(DoubleNear(0.15), expected->multipl));
  EXPECT_THAT(found->hidden_freqs, Pointwise(DoubleNear(0.05), expected->hidden_freqs));
}
