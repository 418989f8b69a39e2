/*
 * Checks PMat_Gamma, the transition matrix averaged over gamma-distributed rates, against the
 * plain mean of the matrices that Class_PMats makes for the separate rate classes.
 * Set_Model_Parameters comes first, so that both work from the same model state.
 */
#include "model/substitution/gamma_pmat.h"

#include <gmock/gmock.h>

#include "model/substitution/parameters.h"
#include "model/substitution/transitions.h"
#include "support/analysis.h"
#include "support/console.h"

TEST(PMatGamma, IsTheLimitOfManyRateClasses) {
  const std::pair<const char*, const char*> cases[] = {{"primates", "-m F84 -t 8 -a 0.7 -c 500"},
                                                       {"primates", "-m GTR -c 1"},
                                                       {"plastid", "-m LG -a 2 -c 1"}};
  for (const auto& [name, options] : cases) {
    Analysis analysis = Load(name, options);
    Model* mod = analysis.tree->mod;
    Set_Model_Parameters(mod);
    Class_PMats(0.4, mod, mod->pmat_scratch.data());
    std::vector<double> mean(mod->rate_matrix.size()), p(mean.size());
    for (size_t entry = 0; entry < mod->pmat_scratch.size(); ++entry) {
      // pmat_scratch holds one matrix after another, so the remainder folds each class onto the
      // same entries. With -c 1 the mean is that one matrix, and the alpha of 2 in the LG case
      // must then make no difference.
      mean[entry % mean.size()] += mod->pmat_scratch[entry] / mod->nclasses;
    }
    PMat_Gamma(mod, 0, p, 0.4);
    EXPECT_THAT(p, testing::Pointwise(testing::DoubleNear(1e-4), mean)) << options;

    PMat_Gamma(0, mod, p);
    // At length 0 the diagonal is exactly 1, but the other entries stop at PMAT_FLOOR and not at
    // 0.
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], PMAT_FLOOR);
  }
}

TEST(PMatGamma, EndsTheRunOnNonsense) {
  Analysis analysis = Load("primates");
  Model* mod = analysis.tree->mod;
  std::vector<double> p(mod->rate_matrix.size());
  EXPECT_FATAL(PMat_Gamma(-5, mod, p), "Q\n.*U\n.*V\n.*Eigen\n.*Pij\n.*l=-5.0.*at line 448");
  mod->alpha = 0;
  EXPECT_FATAL(PMat_Gamma(1, mod, p), "models at line 392");
}
