/*
 * Checks how the text of a custom model is turned into classes of pairs, and what a copied model
 * keeps. The copy tests load the primates example; the likelihood shows whether Record_Model puts
 * back what Reset_Model_Parameters took away.
 */
#include "core/settings/model.h"

#include <gmock/gmock.h>

#include "model/likelihood/likelihood.h"
#include "support/analysis.h"
#include "support/console.h"
#include "support/settings.h"

TEST(CustomModel, NumbersItsClassesInOrderOfAppearance) {
  const struct {
    const char* text;
    int n_classes;
    std::array<int, N_PAIRS> classes, sizes;
  } cases[] = {
      {"012345", 6, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}},
      {"000000", 1, {0, 0, 0, 0, 0, 0}, {6, 0, 0, 0, 0, 0}},
      {"919121", 3, {0, 1, 0, 1, 2, 1}, {2, 3, 1, 0, 0, 0}},
  };
  const Settings settings;
  for (const auto& [text, n_classes, classes, sizes] : cases) {
    settings.mod->custom_string = text;
    // In 919121 the 9 comes first and becomes class 0, 1 becomes 1 and 2 stays 2, so the classes
    // hold 2, 3 and 1 pairs.
    Translate_Custom_Mod_String(settings.mod);
    EXPECT_EQ(settings.mod->n_rr_param, n_classes) << text;
    EXPECT_EQ(settings.mod->pair_class, classes) << text;
    EXPECT_EQ(settings.mod->pairs_per_class, sizes) << text;
  }
}

TEST(ModelCopy, BringsTheLikelihoodBackAfterTheParametersWereReset) {
  for (const char* options : {"-m TN93 -t 7 -a 0.3 -v 0.1", "-m 010020 -f m --use_median"}) {
    const Analysis analysis = Load("primates", options);
    Model* mod = analysis.io->mod;
    mod->lambda = 2;
    mod->rr_param = {1, 5, 9};
    const double lnL = Return_Lk(analysis.tree);
    mod->recompute_eigen = false;
    Model* copy = Copy_Model(mod);

    EXPECT_EQ(Console_Output([&] { Reset_Model_Parameters(mod); }),
              "\n. Resetting model parameters... \n");
    mod->recompute_eigen = true;
    // Unless the reset clearly moved the likelihood, getting it back below would prove nothing.
    EXPECT_GT(std::abs(Return_Lk(analysis.tree) - lnL), 1) << options;
    Record_Model(copy, mod);
    EXPECT_NEAR(Return_Lk(analysis.tree), lnL, 1e-9) << options;
    Free_Model(copy);
  }
}

TEST(ModelCopy, UsesClassMeansAndDefaultFrequencies) {
  const Analysis analysis = Load("primates", "-f m --use_median --fast_nni");
  Model* copy = Copy_Model(analysis.io->mod);
  // The options ask for medians, but the copy does not take this over, whereas it does keep
  // fast_nni.
  EXPECT_EQ(copy->use_median, GAMMA_MEAN);
  EXPECT_FALSE(copy->optim->non_default_freq);
  EXPECT_TRUE(copy->optim->fast_nni);
  Free_Model(copy);
}
