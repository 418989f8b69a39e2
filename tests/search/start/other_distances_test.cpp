/*
 * Checks the distance between two sequences, found by likelihood or from the eigenvalues of a
 * divergence matrix, against values known in advance. The likelihood of a pair has to match that
 * of a tree which holds it, and its optimum the JC69 formula. For the eigenvalue routines, the
 * matrix is computed from the model at a chosen distance, which they then have to recover.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/likelihood/likelihood.h"
#include "model/substitution/gamma_pmat.h"
#include "model/substitution/single_pmat.h"
#include "search/start/eigen_distances.h"
#include "search/start/two_sequences.h"
#include "support/analysis.h"

// The third sequence says nothing, so the tree is a pair at the distance 0.3.
static Analysis Pair(const std::string& first, const std::string& second, const char* options) {
  return {Phylip({first, second, std::string(first.size(), '-')}), "(t0:0.1,t1:0.2,t2:0.5);",
          options};
}

TEST(TwoSequences, HaveTheLikelihoodOfTheirTree) {
  for (const char* options : {"-m JC69 -c 1", "-m F84 -a 0.5", "-m GTR", "-m WAG -a 2"}) {
    Analysis pair = Pair("AACGTTRY-ACGB", "AGCGTCAKAAC-T", options);
    const auto lnL_at = [&](double d) {
      return Lk_Given_Two_Seq({pair.cseq, 0, 1}, pair.tree->mod, d);
    };
    EXPECT_NEAR(lnL_at(0.3), Return_Lk(pair.tree), 1e-9) << options;
    // Distances of 0 and 1000 score exactly as 1e-4 does, so neither extreme is used as it stands.
    EXPECT_EQ(lnL_at(0), lnL_at(1e-4));
    EXPECT_EQ(lnL_at(1000), lnL_at(1e-4));
  }
}

TEST(TwoSequences, HaveTheClosedFormDistanceUnderJC69) {
  for (int differences : {0, 1, 20, 60}) {
    const std::string changed = std::string(differences, 'C') + std::string(100 - differences, 'A');
    Analysis pair = Pair(std::string(100, 'A'), changed, "-m JC69 -c 1");
    // The 75 is 0.75 times 100 sites; 20 differences give about 0.233. The answer may not depend
    // on the start, even one of 0 or 200.
    const double expected = -0.75 * std::log(1 - differences / 75.0);
    for (double start : {0.0, 0.001, 0.1, 2.0, 10.0, 50.0, 200.0}) {
      const double distance = Optimize_Dist(pair.tree->mod, pair.cseq, start);
      EXPECT_NEAR(distance, expected, 1e-4) << differences << " from " << start;
      EXPECT_GE(distance, 0);
    }
  }
}

using PMatRoutine = void (*)(double, Model*, std::span<double>);

static std::vector<double> Exact_Divergence(Model* mod, PMatRoutine routine, double distance) {
  std::vector<double> cells(mod->rate_matrix.size());
  routine(distance, mod, cells);
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    // The cells lie row by row, so with four states cell 6 belongs to row 1. Weighting a row by
    // its state's frequency turns probabilities of change into shares of sites.
    cells[cell] *= mod->eq_freqs[cell / mod->n_states];
  }
  return cells;
}

TEST(EigenDistances, RecoverTheDistanceOfAnExactDivergenceMatrix) {
  for (const char* options : {"-m K80 -a 0.6", "-m F84 -a 0.6", "-m WAG -a 0.6"}) {
    SCOPED_TRACE(options);
    Analysis pair = Pair("AAAACGGTTT", "AAAACGGTTT", options);
    Model* mod = pair.tree->mod;
    EigenStruct eigen = *mod->eigen_decomp;
    const std::vector<double> one_rate = Exact_Divergence(mod, PMat, 0.7);
    // The last argument is -1 for a single rate and the gamma shape, 0.6, for the matrix below.
    EXPECT_NEAR(GTR_Dist(one_rate, &eigen, -1), 0.7, 1e-5);
    EXPECT_NEAR(GTR_Dist(Exact_Divergence(mod, PMat_Gamma, 0.7), &eigen, 0.6), 0.7, 1e-5);

    // The eigenvalues of a rate matrix add up to its trace, so this is the mean rate of leaving a
    // state when all states weigh the same, the scale on which General_Dist answers.
    double even_mean_rate = 0;
    for (double decay : mod->spectrum.decay) even_mean_rate -= decay / mod->n_states;
    EXPECT_NEAR(General_Dist(one_rate, mod, &eigen), 0.7 * even_mean_rate, 1e-5);
  }
}

TEST(EigenDistances, CopeWithSaturationAndOddFrequencies) {
  Analysis pair = Pair("ACGT", "ACGT", "-m JC69");
  EigenStruct eigen = *pair.tree->mod->eigen_decomp;
  // A and C have changed places: the eigenvalues are 1, 1, 1 and -1.
  std::vector<double> swapped(16), only_a(16);
  swapped[1] = swapped[4] = swapped[10] = swapped[15] = 0.25;
  only_a[0] = 1;
  // The eigenvalue -1 has no logarithm and counts as 1e-4, while the three ones add nothing: about
  // 2.30. General_Dist reports the same matrix as unset.
  EXPECT_NEAR(GTR_Dist(swapped, &eigen, -1), -std::log(1e-4) / 4, 1e-9);
  EXPECT_EQ(General_Dist(swapped, pair.tree->mod, &eigen), LEN_UNSET);
  // Three states have frequency 0 here, so the matrix has no usable distance.
  EXPECT_EQ(GTR_Dist(only_a, &eigen, -1), LEN_UNSET);

  // Two identical sequences, whose frequencies are more even than the model's.
  std::vector<double> identical(16);
  identical[0] = identical[5] = identical[10] = identical[15] = 0.25;
  pair.tree->mod->eq_freqs = {0.1, 0.2, 0.3, 0.4};
  EXPECT_EQ(General_Dist(identical, pair.tree->mod, &eigen), 0);
}
