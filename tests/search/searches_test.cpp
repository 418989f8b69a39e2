/*
 * Runs whole topology searches by interchanges, by regrafting, by both and by parsimony, and
 * checks the trees they end on. On clear data they must reach the true tree from a wrong start. On
 * the primates the combined search must match the better of its two parts run alone.
 */
#include <gmock/gmock.h>

#include "search/best_of_both.h"
#include "search/nni/simultaneous.h"
#include "search/spr/schedule.h"
#include "support/console.h"
#include "support/program.h"
#include "support/searching.h"
#include "support/trees.h"

TEST(Searches, FindTheTrueTreeFromAWrongOne) {
  const std::tuple<void (*)(Tree*), std::string, const char*> cases[] = {
      {Simu_Loop, "((t0,t2),t1,((t3,t4),(t6,(t5,t7))));", "-m GTR"},
      {Simu_Loop, NEAR_TREE, "--fast_nni -v e"},
      {Speed_Spr_Loop, FAR_TREE, "-m TN93 -v e"},
      {Speed_Spr_Loop, FAR_TREE, "-m LG --g_pars"},
      {Best_Of_NNI_And_SPR, FAR_TREE, "-m GTR -f m --varek_spr"},
      {Spr_Pars, FAR_TREE, ""},
      {Spr_Pars, FAR_TREE, "--g_pars"},
  };
  for (const auto& [search, start, options] : cases) {
    SCOPED_TRACE(options);
    const ClearData data(start, options);
    // The search is copied into a variable of the lambda, as not every compiler lets a lambda
    // capture a structured binding.
    Console_Output([&, run = search] { run(data.tree); });
    Expect_Well_Formed(data.tree);
    EXPECT_EQ(Topology(data.tree), Topology(TRUE_TREE));
    // Spr_Pars is judged by its parsimony state, the others by their stored likelihood.
    if (search == Spr_Pars) {
      Expect_Pars_Current(data.tree);
    } else {
      EXPECT_NEAR(data.tree->c_lnL, Fresh_Lk(data.tree), 1e-7);
    }
  }
}

TEST(Searches, ParsimonyDoesNotDependOnTheReachOfAnEarlierSearch) {
  const ClearData data(FAR_TREE);
  // Stands for an earlier search that reached nowhere. The parsimony search must still find its
  // way.
  data.tree->mod->optim->max_regraft_depth = 0;
  Console_Output([&] { Spr_Pars(data.tree); });
  EXPECT_EQ(Topology(data.tree), Topology(TRUE_TREE));
}

TEST(Searches, BestOfBothRunsEachFromTheSameStartAndKeepsTheBetter) {
  for (const char* options : {"-m GTR", "-m K80 -v e", "-m F81 --use_median"}) {
    SCOPED_TRACE(options);
    // Three separate loads give three equal starts, since each search changes its own tree.
    const Analysis nni = Load("primates", options), spr = Load("primates", options);
    const Analysis both = Load("primates", options);
    Simu_Loop(nni.tree);
    Speed_Spr_Loop(spr.tree);
    const std::string lines = Console_Output([&] { Best_Of_NNI_And_SPR(both.tree); });
    EXPECT_NEAR(Number_After("after NNI moves : ", lines), nni.tree->c_lnL, 1e-6);
    EXPECT_NEAR(Number_After("after SPR moves : ", lines), spr.tree->c_lnL, 1e-6);
    // Computed afresh, so it is the tree kept that counts and not a stored figure.
    EXPECT_NEAR(Fresh_Lk(both.tree), std::max(nni.tree->c_lnL, spr.tree->c_lnL), 1e-6);
  }
}
