// Every variant that this processor can run, against plain loops over single columns.
#include "model/kernels/kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/base/console.h"

namespace {

using Values = std::vector<double>;

// A whole number of blocks, and more than one, so that a mistake in stepping from block to block
// shows.
constexpr size_t N_BLOCKS = 3, N_COLUMNS = N_BLOCKS * BLOCK;

// Index of [block][row][BLOCK] for a column.
size_t At(size_t column, size_t row, size_t n_rows) {
  // Values of one row for neighbouring columns lie side by side. If BLOCK were 8, column 10 and
  // row 2 of 16 would be at (1 * 16 + 2) * 8 + 2 = 146.
  return (column / BLOCK * n_rows + row) * BLOCK + column % BLOCK;
}

// One side of a branch, in the form for the kernels and the form for the plain loops. Data hands
// over the codes when there are any, while the loops read partials in either case. It returns
// pointers into the vectors, so the side must outlive the kernel call.
struct TestSide {
  Values partials;  // a tip has those that its codes stand for
  // A power of two for each class of each column, by which the stored partials have to be
  // multiplied.
  std::vector<int32_t> scale;
  std::vector<uint8_t> codes;

  SideData Data() const {
    if (codes.empty()) return {partials.data(), scale.data(), nullptr};
    return {nullptr, nullptr, codes.data()};
  }
};

// Inputs, scratch space and reference arithmetic for one variant and one shape. Members are
// initialised in the order of their declaration, and Draw uses random, so random has to stand
// before the drawn tables. The layout keeps pointers into the vectors, so these may be changed in
// place but not resized.
struct Bench {
  const Kernels& kernels;
  size_t n, n_classes, n_rows = n * n_classes;
  std::mt19937 random{1};
  Values weights = Values(N_COLUMNS, 1.0), scratch = Values(Scratch_Size(n, n_classes));
  Values code_table = Draw(n * CODE_SLOTS), freqs = Draw(n, 1.0 / n);
  // No entry exceeds 1 / n, so a row sums to at most 1, though not to exactly 1 as in a real
  // transition matrix.
  Values pmat = Draw(n_rows * n, 1.0 / n), other_pmat = Draw(n_rows * n, 1.0 / n);
  std::vector<int32_t> block_scale = std::vector<int32_t>(n_classes * BLOCK);
  Layout layout = {n,
                   n_classes,
                   N_BLOCKS,
                   1,
                   weights.data(),
                   code_table.data(),
                   scratch.data(),
                   block_scale.data()};
  // Room for the largest request, 1 + n_classes * (n - 1) terms for each column.
  Values term_values = Values(N_COLUMNS * (1 + n_rows)), log_scale = Values(N_COLUMNS);

  // The results share one buffer, so a second request takes over the space of the first.
  Terms Room_For(size_t count) { return {term_values.data(), count, log_scale.data()}; }

  // Terms carry a natural logarithm as their scale, one for the whole column, unlike the powers of
  // two that sides hold for each class.
  double Term(Terms terms, size_t column, size_t term) const {
    return term_values[At(column, term, terms.count)] * std::exp(log_scale[column]);
  }

  // Values lie between a hundredth of the largest and the largest itself. None is zero, so the
  // ratios taken later stay defined.
  Values Draw(size_t count, double largest = 1) {
    Values values(count);
    for (double& value : values)
      value = largest * std::uniform_real_distribution(0.01, 1.0)(random);
    return values;
  }

  // In every fifth column of an internal side, one class has all but faded.
  TestSide Side(bool tip) {
    TestSide side = {Draw(N_COLUMNS * n_rows), std::vector<int32_t>(N_COLUMNS * n_classes), {}};
    // Exponents run from 0 to -7, so neighbouring classes mostly differ in scale and a kernel that
    // ignored this would be caught.
    for (int32_t& exponent : side.scale) exponent = tip ? 0 : -static_cast<int>(random() % 8);
    for (size_t column = 0; column < N_COLUMNS; ++column) {
      if (tip) side.codes.push_back(random() % (n == 4 ? 15 : 21));
      for (size_t row = 0; row < n_rows; ++row) {
        double& entry = side.partials[At(column, row, n_rows)];
        // A code allows the same states in each class, so the row is reduced to its state. Written
        // out like this, a tip can go through the same plain loops as an internal side.
        if (tip) entry = code_table[row % n * CODE_SLOTS + side.codes[column]];
        // With four classes, column 5 fades in class 1. With a single class the whole column
        // fades.
        if (!tip && column % 5 == 0 && row / n == column % n_classes) entry *= 1e-60;
      }
    }
    return side;
  }

  // With its scale put back.
  double Entry(const TestSide& side, size_t column, size_t c, size_t state) const {
    // The scale has one row for each class, so the same index function is called with n_classes as
    // the number of rows.
    return std::ldexp(side.partials[At(column, c * n + state, n_rows)],
                      side.scale[At(column, c, n_classes)]);
  }

  // The chance of what lies beyond a branch, given the state that the row of its matrix stands
  // for.
  double Dot(const double* row, const TestSide& side, size_t column, size_t c) const {
    double sum = 0;
    for (size_t state = 0; state < n; ++state) sum += row[state] * Entry(side, column, c, state);
    return sum;
  }
};

// Runs the check for each usable variant, five shapes and both kinds of far side; the near side is
// internal. The shapes include class counts of 1, 3 and 6, and 12 states, which is neither
// nucleotides nor amino acids.
template <typename Check>
void For_Every_Shape(const Check& check) {
  for (const Kernels* const* variant = Usable_Kernels(); *variant; ++variant) {
    for (auto [n, n_classes] :
         {std::pair<size_t, size_t>{4, 4}, {4, 1}, {20, 4}, {20, 3}, {12, 6}}) {
      for (bool tip : {false, true}) {
        SCOPED_TRACE(
            Format("%s, %zu states, %zu classes, tip %d", (*variant)->name, n, n_classes, tip));
        Bench bench = {**variant, n, n_classes};
        // Three weights occur: 0 in the first column, 3 in the rest of the first block and 1
        // beyond it. The vector is changed in place because the layout points to it.
        std::fill_n(bench.weights.begin(), BLOCK, 3.0);
        bench.weights[0] = 0;
        check(bench, bench.Side(false), bench.Side(tip));
      }
    }
  }
}

// The ratio makes the tolerance relative. Faded values near 1e-60 would pass any test of a plain
// difference.
#define ASSERT_CLOSE(value, expected) ASSERT_NEAR((value) / (expected), 1, 1e-12)

}  // namespace

TEST(Kernels, JoinTwoBranches) {
  For_Every_Shape([](Bench& b, const TestSide& near, const TestSide& far) {
    // The near side and then a tip come first, so together with the two kinds of far side all four
    // pairings are joined.
    for (const TestSide& first : {near, b.Side(true)}) {
      // Its drawn contents only give the right sizes and are overwritten by the join.
      TestSide joined = b.Side(false);
      b.kernels.join(b.layout, {first.Data(), b.pmat.data()}, {far.Data(), b.other_pmat.data()},
                     joined.partials.data(), joined.scale.data());
      for (size_t column = 0; column < N_COLUMNS; ++column) {
        for (size_t row = 0; row < b.n_rows; ++row) {
          const size_t c = row / b.n;
          ASSERT_CLOSE(b.Entry(joined, column, c, row % b.n),
                       b.Dot(&b.pmat[row * b.n], first, column, c) *
                           b.Dot(&b.other_pmat[row * b.n], far, column, c));
        }
      }
      // This reads the stored values without their scale: small results have to be lifted and the
      // lift recorded, or a deep tree would sink to zero.
      ASSERT_GT(std::ranges::min(joined.partials), RESCALE_BELOW / 100);
    }
  });
}

TEST(Kernels, ScoreAnEdgeAndCountItsPairs) {
  For_Every_Shape([](Bench& b, const TestSide& near, const TestSide& far) {
    // Factor 0 belongs to the term before those of the classes, and factor 1 + c to class c.
    const Values factors = b.Draw(1 + b.n_classes, 0.1);
    const Terms terms = b.Room_For(1 + b.n_classes);
    Values shares = b.Draw(CODE_SLOTS, 0.1), expected_sums(b.n_rows * b.n), sums(b.n_rows * b.n);
    std::vector<uint8_t> invariant(N_COLUMNS);
    for (uint8_t& state : invariant) state = b.random() % CODE_SLOTS;
    // Columns whose invariant state falls in these slots get no share, so both cases occur.
    std::fill_n(shares.begin() + 10, 10, 0.0);

    double expected = 0;
    for (size_t column = 0; column < N_COLUMNS; ++column) {
      double lk = 0;
      for (size_t row = 0; row < b.n_rows; ++row) {
        const size_t c = row / b.n, i = row % b.n;
        lk += factors[1 + c] * b.freqs[i] * b.Entry(near, column, c, i) *
              b.Dot(&b.pmat[row * b.n], far, column, c);
      }
      // The invariant share counts in the likelihood but not in the divisor of the pair sums
      // below, because pair_sums runs before settle_terms has brought the shares in.
      expected += b.weights[column] * std::log(lk + shares[invariant[column]]);
      for (size_t cell = 0; cell < sums.size(); ++cell) {
        // Cells are ordered by class, near state and far state. With four states, cell 27 is class
        // 1, near state 2 and far state 3.
        const size_t c = cell / b.n / b.n;
        expected_sums[cell] += b.weights[column] / lk * b.Entry(near, column, c, cell / b.n % b.n) *
                               b.Entry(far, column, c, cell % b.n);
      }
    }

    b.kernels.class_terms(b.layout, near.Data(), {far.Data(), b.pmat.data()}, b.freqs.data(),
                          terms);
    b.kernels.pair_sums(b.layout, near.Data(), far.Data(), terms, factors.data(), sums.data());
    for (size_t cell = 0; cell < sums.size(); ++cell) ASSERT_CLOSE(sums[cell], expected_sums[cell]);

    // The terms are filled again, so that settle_terms starts from what class_terms leaves. It
    // changes them for log_likelihood and returns the part of the total that lay in the scales,
    // which is added back below.
    b.kernels.class_terms(b.layout, near.Data(), {far.Data(), b.pmat.data()}, b.freqs.data(),
                          terms);
    const double scales =
        b.kernels.settle_terms(b.layout, {invariant.data(), shares.data()}, terms);
    ASSERT_CLOSE(scales + b.kernels.log_likelihood(b.layout, terms, factors.data()), expected);
  });
}

TEST(Kernels, ProjectTwoSides) {
  For_Every_Shape([](Bench& b, const TestSide& near, const TestSide& far) {
    // One term for the value at zero, then n - 1 for each class: 1 + 4 * 3 = 13 with four states
    // and four classes.
    const Terms terms = b.Room_For(1 + b.n_classes * (b.n - 1));
    const Values class_weights = b.Draw(b.n_classes);
    // The first n rows of the drawn matrix are used, and the same projector serves each class.
    const Values& projector = b.pmat;
    b.kernels.mode_terms(b.layout, near.Data(), far.Data(), b.freqs.data(), projector.data(),
                         class_weights.data(), terms);
    for (size_t column = 0; column < N_COLUMNS; ++column) {
      double at_zero = 0;
      for (size_t row = 0, term = 1; row < b.n_rows; ++row) {
        const size_t c = row / b.n, k = row % b.n;
        at_zero += class_weights[c] * b.freqs[k] * b.Entry(near, column, c, k) *
                   b.Entry(far, column, c, k);
        // The last row of a class counts in the sum at zero but has no term of its own, so the
        // term number must not advance here.
        if (k == b.n - 1) continue;
        ASSERT_CLOSE(b.Term(terms, column, term++), b.Dot(&projector[k * b.n], near, column, c) *
                                                        b.Dot(&projector[k * b.n], far, column, c));
      }
      ASSERT_CLOSE(b.Term(terms, column, 0), at_zero);
    }
  });
}

TEST(Kernels, JoinAndScoreProfiles) {
  For_Every_Shape([](Bench& b, const TestSide& side, const TestSide&) {
    // A profile for each column of the side.
    const size_t n_classes = Grouped_Classes(b.n_classes);
    Values given;
    std::vector<int32_t> given_scale;
    std::vector<ProfileSources> sources;
    std::vector<uint32_t> shuffled;
    for (uint32_t k = 0; k < N_COLUMNS; ++k) {
      for (size_t at = 0; at < n_classes * b.n; ++at) {
        // The order is group, state, then class within the group, and spare places repeat earlier
        // classes. If a group held 4, then with 20 states and 6 classes, position 85 would be
        // state 1 of class 5.
        const size_t c = (at / CLASS_GROUP / b.n * CLASS_GROUP + at % CLASS_GROUP) % b.n_classes;
        const size_t state = at / CLASS_GROUP % b.n;
        given.push_back(side.partials[At(k, c * b.n + state, b.n_rows)]);
        if (state == 0) given_scale.push_back(side.scale[At(k, c, b.n_classes)]);
      }
      // Profile k is joined with profile k % 10, so some inputs are used many times.
      sources.push_back({k, k % 10});
      // Columns look up their profiles in another order, which shows whether the index is
      // respected.
      shuffled.push_back(7 * k % N_COLUMNS);
    }
    Values joined = given;
    std::vector<int32_t> scale = given_scale;
    const Profiles inputs = {given.data(), given_scale.data()},
                   outputs = {joined.data(), scale.data()};
    b.kernels.join_profiles(b.layout, {inputs, inputs, outputs, sources.data(), N_COLUMNS},
                            b.pmat.data());
    ASSERT_GE(std::ranges::min(joined), RESCALE_BELOW / 100);

    const Terms terms = b.Room_For(1 + b.n_classes);
    const ProfileColumns input_columns = {inputs, shuffled.data()};
    b.kernels.profile_terms(b.layout, {input_columns, {outputs, shuffled.data()}, input_columns},
                            b.freqs.data(), terms);
    for (size_t column = 0; column < N_COLUMNS; ++column) {
      for (size_t c = 0, k = shuffled[column]; c < b.n_classes; ++c) {
        double lk = 0;
        for (size_t cell = 0; cell < b.n * b.n; ++cell) {
          const size_t from = cell / b.n, to = cell % b.n;
          // The first and third inputs both give the near entry, hence the square. The second is
          // the joined profile, which stands for the sum over the far state.
          lk += b.freqs[from] * std::pow(b.Entry(side, k, c, from), 2) *
                b.pmat[c * b.n * b.n + cell] * b.Entry(side, k, c, to) *
                b.Entry(side, k % 10, c, to);
        }
        ASSERT_CLOSE(b.Term(terms, column, 1 + c), lk);
      }
    }
  });
}

TEST(Kernels, MakeTransitionMatrices) {
  For_Every_Shape([](Bench& b, const TestSide&, const TestSide&) {
    const size_t cells = b.n * b.n, n_modes = b.n - 1;
    // The tables are drawn, not taken from a real model, since the formula is what counts:
    // identity plus freqs times the weighted sum of the modes, cell by cell.
    const Values products = b.Draw(n_modes * cells), identity = b.Draw(cells),
                 freqs = b.Draw(cells);
    const Values factors = b.Draw(b.n_classes * n_modes);
    Values pmat(b.n_classes * cells);
    b.kernels.transition_matrices({b.n, products.data(), identity.data(), freqs.data()},
                                  b.n_classes, factors.data(), pmat.data());
    for (size_t entry = 0; entry < pmat.size(); ++entry) {
      const size_t c = entry / cells, cell = entry % cells;
      double sum = 0;
      for (size_t k = 0; k < n_modes; ++k)
        sum += factors[c * n_modes + k] * products[k * cells + cell];
      ASSERT_CLOSE(pmat[entry], identity[cell] + freqs[cell] * sum);
    }
  });
}

TEST(Kernels, TakeExponentialsAndLogarithmsToFullPrecision) {
  for (const Kernels* const* variant = Usable_Kernels(); *variant; ++variant) {
    // Steps are fine, 1 percent, between 1e-3 and 100 and coarse outside, so the range of 600
    // orders of magnitude stays quick to cover.
    for (double x = 1e-300; x<1e300; x *= x> 1e-3 && x < 100 ? 1.01 : 1.9) {
      // Weights of 1 / BLOCK on equal values make the weighted sum the logarithm of x itself.
      Values values(BLOCK, -x), weights(BLOCK, 1.0 / BLOCK);
      (*variant)->exp_minus_one(values.data(), BLOCK);
      ASSERT_NEAR(values.back() / std::expm1(-x), 1, 1e-15) << x;
      values.assign(BLOCK, x);
      ASSERT_NEAR((*variant)->weighted_log_sum(weights.data(), values.data(), BLOCK) / std::log(x),
                  1, 1e-15)
          << x;
    }
  }
}

TEST(Kernels, CountFitchSteps) {
  for (const Kernels* const* variant = Usable_Kernels(); *variant; ++variant) {
    // Every pair of nucleotide sets: a count that no vector width divides.
    std::vector<uint32_t> first, second;
    // Sets are bit masks from 1 to 15, which leaves out the empty set and gives 225 pairs.
    for (uint32_t pair = 0; pair < 15 * 15; ++pair) {
      first.push_back(1 + pair / 15);
      second.push_back(1 + pair % 15);
    }
    const int count = static_cast<int>(first.size());
    std::vector<uint32_t> sets(count);
    std::vector<int> below(count, 2), steps(count), scores(count), weights(count, 3);
    const FitchData one = {first.data(), below.data()}, other = {second.data(), below.data()};
    (*variant)->fitch_join(count, one, other, {sets.data(), steps.data()});
    // Each of the four nucleotides is in the first set, the second or neither, which gives 81
    // pairs. The 16 with an empty first set and the 16 with an empty second go, and the pair of
    // two empty sets, taken off twice, comes back once.
    const int disjoint_pairs = 50;  // 3^4 - 2 * 2^4 + 1
    // Both sides bring 2 steps and a disjoint pair adds one, so the weighted score is 3 * (4 * 225
    // + 50) = 2850.
    EXPECT_EQ((*variant)->fitch_score(count, one, other, weights.data(), scores.data()),
              3 * (4 * count + disjoint_pairs));
    EXPECT_EQ(steps, scores);
    for (int p = 0; p < count; ++p) {
      // A total of 4 means that no step was added, so the sets overlap and their intersection is
      // kept; otherwise the union is.
      EXPECT_EQ(sets[p], steps[p] == 4 ? first[p] & second[p] : first[p] | second[p]);
    }
  }
}
