/*
 * Compares the transition matrices of each model with the exponential of a rate matrix built here
 * from scratch. Rate_Matrix and Exponential form the reference, and Expect_Process holds
 * Class_PMats, PMat and PMat_Empirical to it over several lengths and all rate classes.
 * Set_Model_Parameters must run before any of these, since it derives the state they read. The
 * remaining tests check that matrices land at the right offset in a shared array and that the
 * builders of rate matrices agree with one another.
 */
#include "model/substitution/transitions.h"

#include <gmock/gmock.h>

#include "model/substitution/amino_acid_tables.h"
#include "model/substitution/parameters.h"
#include "model/substitution/rate_matrices.h"
#include "model/substitution/single_pmat.h"
#include "support/analysis.h"

using testing::DoubleNear;
using testing::Pointwise;
using Matrix = std::vector<double>;

// With a mean rate of 1, from the exchangeabilities [from][to].
static Matrix Rate_Matrix(Matrix q, const std::vector<double>& freqs) {
  const size_t n = freqs.size();
  double mean_rate = 0;
  for (size_t entry = 0; entry < n * n; ++entry) {
    const size_t from = entry / n, to = entry % n;
    if (from == to) continue;
    q[entry] *= freqs[to];
    q[from * n + from] -= q[entry];
    mean_rate += freqs[from] * q[entry];
  }
  for (double& rate : q) rate /= mean_rate;
  return q;
}

// exp(q time), by its power series.
static Matrix Exponential(const Matrix& q, size_t n, double time) {
  Matrix term(n * n);
  for (size_t i = 0; i < n; ++i) term[i * n + i] = 1;
  Matrix sum = term;
  for (int power = 1; power < 60; ++power) {
    Matrix next(n * n);
    for (size_t entry = 0; entry < n * n; ++entry) {
      for (size_t k = 0; k < n; ++k) {
        // Each term is the previous one times q time / power, so no factorial is ever formed. The
        // expression entry / n * n is the start of the row and entry % n the column.
        next[entry] += term[entry / n * n + k] * q[k * n + entry % n] * time / power;
      }
      sum[entry] += next[entry];
    }
    term = next;
  }
  return sum;
}

static void Expect_Process(Model* mod, const Matrix& exchangeabilities) {
  Set_Model_Parameters(mod);
  const Matrix q = Rate_Matrix(exchangeabilities, mod->eq_freqs);
  Matrix single(q.size());
  for (double length : {1e-6, 0.03, 0.9}) {
    Class_PMats(length, mod, mod->pmat_scratch.data());
    for (int c = 0; c < mod->nclasses; ++c) {
      const Matrix expected = Exponential(q, mod->n_states, length * mod->rr[c]);
      const double* block = &mod->pmat_scratch[c * q.size()];
      PMat(length * mod->rr[c], mod, single);
      // The tolerance shrinks with the length, since at 1e-6 the changes themselves are so small
      // that a fixed one could hide an error.
      EXPECT_THAT(single, Pointwise(DoubleNear(1e-8 * length), expected));
      Matrix after_another(2 * q.size());  // any model takes the route of its spectrum too
      PMat_Empirical(length * mod->rr[c], mod, static_cast<int>(q.size()), after_another);
      EXPECT_THAT(Matrix(after_another.begin() + q.size(), after_another.end()),
                  Pointwise(DoubleNear(1e-8 * length), expected));
      EXPECT_THAT(Matrix(block, block + q.size()), Pointwise(DoubleNear(1e-8 * length), expected));
    }
  }
  // A length below BL_MIN must give the exact identity matrix, not one close to it.
  PMat(BL_MIN / 2, mod, single);
  EXPECT_EQ(single, Exponential(q, mod->n_states, 0));
}

TEST(Transitions, OfEveryNucleotideModelAreTheExponentialOfItsRateMatrix) {
  const std::vector<double> observed = Load("primates").io->mod->eq_freqs;
  const double purines = observed[0] + observed[2], pyrimidines = 1 - purines;
  // Rates run in the order AC, AG, AT, CG, CT, GT. F84 gives both transitions a rate of 3 when
  // purines make up half, as in K80. TN93 splits a ratio of 4 with lambda 3 into 6 and 2, whose
  // mean is 4 and quotient 3. GTR lifts the parameter 0 to 0.001, and 010010 takes 2 for class 0
  // and 9 for class 1.
  const std::pair<const char*, std::array<double, N_PAIRS>> cases[] = {
      {"-m JC69", {1, 1, 1, 1, 1, 1}},
      {"-m K80 -t 3", {1, 3, 1, 1, 3, 1}},
      {"-m F81", {1, 1, 1, 1, 1, 1}},
      {"-m HKY85 -t 0.5", {1, 0.5, 1, 1, 0.5, 1}},
      {"-m F84 -t 3", {1, 1 + 4 * pyrimidines, 1, 1, 1 + 4 * purines, 1}},
      {"-m TN93 -t 4", {1, 6, 1, 1, 2, 1}},
      {"-m GTR", {2, 9, 0.001, 0.5, 7, 3}},
      {"-m 010010 -f 0.1,0.2,0.3,0.4", {2, 9, 2, 2, 9, 2}},
      {"-m 000000", {1, 1, 1, 1, 1, 1}},  // three of its eigenvalues are equal
  };
  for (const auto& [options, rates] : cases) {
    SCOPED_TRACE(options);
    const Analysis analysis = Load("primates", options);
    Model* mod = analysis.io->mod;
    mod->lambda = 3;
    mod->rr_param = {2, 9, 0, 0.5, 7, 3};
    const auto [ac, ag, at, cg, ct, gt] = rates;
    Expect_Process(mod, {0, ac, ag, at, ac, 0, cg, ct, ag, cg, 0, gt, at, ct, gt, 0});
  }
}

// Each of four matrices in turn, as in the arrays of all the rate classes.
TEST(Transitions, OfK80AreTheSameByEachRouteAtEachPlace) {
  const Analysis analysis = Load("primates", "-m K80 -t 3");
  Model* mod = analysis.io->mod;
  Set_Model_Parameters(mod);
  Matrix blocks(4 * 16);
  // The offsets 0, 16, 32 and 48 give each routine its own 4 by 4 block, so a write in the wrong
  // place spoils a neighbour.
  PMat_Zero_Br_Len(mod, 0, blocks);
  PMat_K80(0.2, 3, 16, blocks);
  PMat_TN93(0.2, mod, 32, blocks);
  PMat(0.2, mod, 48, blocks);
  const auto block = [&](int k) {
    return Matrix(blocks.begin() + 16 * k, blocks.begin() + 16 * (k + 1));
  };
  EXPECT_EQ(block(0), Exponential(Matrix(16), 4, 0));
  for (int k : {2, 3}) EXPECT_THAT(block(k), Pointwise(DoubleNear(1e-12), block(1)));
  // The closed form for A to G with ratio 3, where 5 is 3 + 2 and 4 is 3 + 1: 0.25 + 0.2130 -
  // 0.3631 = 0.1000.
  EXPECT_NEAR(block(1)[2], 0.25 + 0.25 * std::exp(-4 * 0.2 / 5) - 0.5 * std::exp(-2 * 0.2 * 4 / 5),
              1e-12);
}

// Q[i][j] is the rate of the pair relative to the last one, times pi_j.
TEST(RateMatrices, AreBuiltFromTheRatesOfTheUpperTriangle) {
  // Relative to the last rate, 4, the three pairs have 0.25, 0.5 and 1, so q[0][1] = 0.25 * 0.25 =
  // 0.0625 and q[1][0] = 0.25 * 0.5 = 0.125. The matrix is not scaled to a mean rate of 1. The
  // values 99 lie past the end and must be neither used nor overwritten.
  const Matrix rates = {1, 2, 4, 99}, freqs = {0.5, 0.25, 0.25, 99};
  Matrix q(10, 99);
  Update_Qmat_Generic(rates, freqs, 3, q);
  EXPECT_THAT(Matrix(q.begin(), q.begin() + 9),
              Pointwise(DoubleNear(1e-15),
                        {-0.1875, 0.0625, 0.125, 0.125, -0.375, 0.25, 0.25, 0.25, -0.5}));
  EXPECT_EQ(q[9], 99);
}

// Parameters held in arrays of their own give the matrix that they give in a model.
TEST(RateMatrices, AreTheSameFromArraysAsFromAModel) {
  Model mod;
  mod.eq_freqs = {0.1, 0.2, 0.3, 0.4};
  mod.rate_matrix.assign(16, 0);
  mod.rr_param = {2, 9, 0, 0.5, 7, 3};
  // AG and CG share class 1, so the pairs have to look their rates up by class and not by
  // position.
  mod.pair_class = {0, 1, 2, 1, 3, 4};
  mod.ts_tv_ratio = 3;
  std::array<double, N_PAIRS> pair_rr = {};
  Matrix q(16);
  Update_Qmat_GTR(pair_rr, mod.rr_param, mod.pair_class, mod.eq_freqs, q);
  Update_Qmat_GTR(&mod);
  EXPECT_EQ(pair_rr, mod.pair_rr);
  EXPECT_EQ(q, mod.rate_matrix);
  Update_Qmat_HKY(mod.eq_freqs, q, 3);
  Update_Qmat_HKY(&mod);
  EXPECT_EQ(q, mod.rate_matrix);
}

TEST(Transitions, OfAnAminoAcidModelAreTheExponentialOfItsRateMatrix) {
  Matrix table(N_AMINO_ACIDS * N_AMINO_ACIDS), freqs(N_AMINO_ACIDS);
  // The second case replaces the table's frequencies by observed ones but keeps its
  // exchangeabilities, so one table serves both. The freqs filled here go unread, as
  // Expect_Process takes those of the model.
  Init_Qmat_MtMam(table, freqs);
  for (const char* options : {"-m MtMam", "-m MtMam -f e"}) {
    Expect_Process(Load("plastid", options).io->mod, table);
  }
}
