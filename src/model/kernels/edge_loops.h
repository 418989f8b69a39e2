// The likelihood at an edge, from its two sides.
#pragma once

#include "model/kernels/scaling.h"
#include "model/kernels/side_readers.h"

namespace {

inline double* Terms_Of(Terms terms, size_t block) {
  // The terms of a block lie together, as rows of BLOCK values. With 5 terms, block 2 starts at
  // value 2 * 5 * 16 = 160.
  return terms.values + block * terms.count * BLOCK;
}

// Carries the far side over its branch, multiplies it by the near side and the frequencies, and
// sums over the states. The class likelihoods are left unweighted, so the factors given to
// Site_Likelihoods must hold the class weights.
[[gnu::flatten]] inline void Class_Terms(const Layout& layout, const SideData& near,
                                         const Branch& far, const double* freqs, Terms terms) {
  const size_t n_classes = layout.n_classes, n_blocks = layout.n_blocks;
  With_State_Count(layout, [&](auto n) {
    const auto near_reader = Read_Partials(n, layout, near);
    With_Reader(n, layout, far.side, {far.pmat, n() * n()}, 0, [&](auto far_reader) {
      for (size_t block = 0; block < n_blocks; ++block) {
        const auto here = near_reader.Block(block);
        const auto there = far_reader.Block(block);
        double* rows = Terms_Of(terms, block);
        // The classes of a column can carry different powers of 2. One scale is taken out for the
        // column, and a factor brings each class to it, since only then can the classes be added
        // up.
        const CommonScale common(near.scale, far.side.scale, block, n_classes);
        Store(terms.log_scale, block, common.Logarithm());
        // Row 0 has no part in an edge of known length, but Site_Likelihoods reads it and
        // Settle_Terms adds to it, so it must be cleared.
        Store(rows, 0, {});
        for (size_t c = 0; c < n_classes; ++c) {
          Lanes sum = {};
          for (size_t state = 0; state < n(); state += TILE) {
            const Tile arrived = there.Multiplied(c, state);
            for (size_t r = 0; r < TILE; ++r) {
              sum += freqs[state + r] * here.Plain(c, state + r) * arrived.row[r];
            }
          }
          Store(rows, 1 + c, common.Factor(c) * sum);
        }
      }
    });
  });
}

// Stores the terms of one class's modes, and returns its likelihood at length 0.
template <int STATES, typename Near, typename Far>
[[gnu::always_inline]] inline Lanes Project_Class(StateCount<STATES> n, size_t c, const Near& near,
                                                  const Far& far, const double* freqs,
                                                  const Lanes& factor, double* rows) {
  Lanes at_zero = {};
  for (size_t first = 0; first < n(); first += TILE) {
    const Tile one = near.Multiplied(c, first), other = far.Multiplied(c, first);
    for (size_t r = 0; r < TILE; ++r) {
      const size_t k = first + r;
      // At length 0 no state changes, so the plain partials of the two sides meet state by state,
      // without the projector.
      at_zero += freqs[k] * near.Plain(c, k) * far.Plain(c, k);
      // There is one mode fewer than there are states. The projector's last row is zeros that fill
      // up the tile, and its product must not be stored: with 4 states, class 1 owns rows 4 to 6,
      // and a fourth row would run into class 2.
      if (k < n() - 1) Store(rows, 1 + c * (n() - 1) + k, factor * one.row[r] * other.row[r]);
    }
  }
  return factor * at_zero;
}

// Projects both sides onto the modes once, so that a new branch length needs new factors but no
// new pass over the partials. The stride of 0 after the projector gives all classes the same one.
// The terms need 1 + n_classes * (n - 1) rows.
[[gnu::flatten]] inline void Mode_Terms(const Layout& layout, const SideData& near,
                                        const SideData& far, const double* freqs,
                                        const double* projector, const double* class_weights,
                                        Terms terms) {
  const size_t n_classes = layout.n_classes, n_blocks = layout.n_blocks;
  With_State_Count(layout, [&](auto n) {
    const auto near_reader = Read_Partials(n, layout, near, {projector, 0});
    With_Reader(n, layout, far, {projector, 0}, 0, [&](auto far_reader) {
      for (size_t block = 0; block < n_blocks; ++block) {
        const auto here = near_reader.Block(block);
        const auto there = far_reader.Block(block);
        double* rows = Terms_Of(terms, block);
        const CommonScale common(near.scale, far.scale, block, n_classes);
        Store(terms.log_scale, block, common.Logarithm());
        Lanes at_zero = {};
        for (size_t c = 0; c < n_classes; ++c) {
          // Row 0 has the fixed factor 1, so the class weights must go in here. The mode rows are
          // stored without them, and leave them to the factors.
          at_zero +=
              class_weights[c] * Project_Class(n, c, here, there, freqs, common.Factor(c), rows);
        }
        Store(rows, 0, at_zero);
      }
    });
  });
}

// The invariable class is not scaled, so the columns that have one get their scale back.
[[gnu::noinline]] inline Lanes Unscale_Invariant_Columns(double* rows, size_t n_rows,
                                                         const Lanes& shares, Lanes scale) {
  // A factor of 1 leaves the columns without a share as they are, along with their scale.
  Lanes factors = All(1);
  for (int k = 0; k < PARTS; ++k) {
    for (int lane = 0; lane < WIDTH; ++lane) {
      if (shares.part[k][lane] == 0) continue;
      // The scale moves into the values, so the likelihood stays the same: a column with scale -10
      // and a term of 0.5 ends with scale 0 and 0.5 * exp(-10).
      factors.part[k][lane] = __builtin_exp(scale.part[k][lane]);
      scale.part[k][lane] = 0;
    }
  }
  for (size_t row = 0; row < n_rows; ++row) Store(rows, row, factors * Load(rows, row));
  return scale;
}

// To be run once on newly made terms, before their likelihood is taken: a second run would add the
// shares again.
inline double Settle_Terms(const Layout& layout, const Invariants& invariants, Terms terms) {
  Lanes total = {};
  for (size_t block = 0; block < layout.n_blocks; ++block) {
    Lanes scale = Load(terms.log_scale, block);
    if (invariants.states) {
      double* rows = Terms_Of(terms, block);
      const Lanes shares =
          Codes<false>(invariants.states + block * BLOCK).Look_Up(invariants.shares);
      // With shares of 0 or more, the product is below 0 just where a column has both a share and
      // a negative scale. Other blocks skip the costly exponentials.
      if (Any_Below(shares * scale, 0)) {
        scale = Unscale_Invariant_Columns(rows, terms.count, shares, scale);
      }
      Store(rows, 0, Load(rows, 0) + shares);
    }
    // What scale remains is independent of the factors, so its weighted sum is a constant that the
    // caller adds to each Log_Likelihood of these terms.
    total += Load(layout.weights, block) * scale;
  }
  return Sum(total);
}

[[gnu::always_inline]] inline Lanes Site_Likelihoods(Terms terms, size_t block,
                                                     const double* factors) {
  // Two sums, so that one need not wait for the other.
  const double* rows = Terms_Of(terms, block);
  // Row 0 is taken as it is, and factors[0] is not read.
  Lanes sum = Load(rows, 0), other_sum = {};
  size_t term = 1;
  for (; term + 1 < terms.count; term += 2) {
    other_sum += factors[term] * Load(rows, term);
    sum += factors[term + 1] * Load(rows, term + 1);
  }
  // With an even count one term has no partner: of 4 terms, 1 and 2 make a pair and 3 is left.
  if (term < terms.count) other_sum += factors[term] * Load(rows, term);
  // Rounding can take a sum of modes slightly outside its range. The floor also keeps the argument
  // of Log positive and normal, as Log requires.
  return Min(Max(sum + other_sum, All(SITE_LK_FLOOR)), All(1));
}

[[gnu::flatten]] inline double Log_Likelihood(const Layout& layout, Terms terms,
                                              const double* factors) {
  Lanes total = {};
  size_t block = 0;
  for (; block < layout.n_weighted_blocks; ++block) {
    total += Load(layout.weights, block) * Log(Site_Likelihoods(terms, block, factors));
  }

  // Columns of weight 1 share a logarithm: their product is kept as a mantissa and an exponent.
  Lanes mantissas = All(1);
  // Exponents below 0 wrap around in these unsigned cells. Their sums wrap the same way, and
  // To_Real reads them back as negative numbers.
  Bits exponents = {};
  for (; block < layout.n_blocks; ++block) {
    // A mantissa below 2 times a likelihood from SITE_LK_FLOOR to 1 can neither overflow nor
    // become denormal. For example, 1.5 * 0.25 = 0.375 is 1.5 * 2^-2, so -2 goes to the exponents
    // and 1.5 stays.
    const Lanes product = mantissas * Site_Likelihoods(terms, block, factors);
    for (int k = 0; k < PARTS; ++k) {
      exponents += Exponent(product.part[k]);
      mantissas.part[k] = Mantissa(product.part[k]);
    }
  }
  return Sum(total + Log(mantissas)) + LN_2 * Sum(To_Real(exponents));
}

// Pairs are summed in patches of TILE near states by PATCH far states.
constexpr size_t PATCH = 4;

template <typename Near, typename Far>
void Sum_Patch(const Near& near, const Far& far, size_t n_blocks, Terms ratios, size_t c,
               size_t first_i, size_t first_j, double* sums, size_t sums_stride) {
  // Each pair gathers all parts of all blocks in one vector, which is folded into a number only at
  // the end. The result replaces what was in sums.
  Vector patch[TILE][PATCH] = {};
  for (size_t block = 0; block < n_blocks; ++block) {
    const auto here = near.Block(block);
    const auto there = far.Block(block);
    // Pair_Sums must have put the ratios in place of the class terms before this reads them.
    const Lanes ratio = Load(Terms_Of(ratios, block), 1 + c);
    Tile weighted;
    for (size_t i = 0; i < TILE; ++i) weighted.row[i] = ratio * here.Plain(c, first_i + i);
    for (size_t j = 0; j < PATCH; ++j) {
      const Lanes other = there.Plain(c, first_j + j);
      for (size_t i = 0; i < TILE; ++i) {
        for (int k = 0; k < PARTS; ++k) patch[i][j] += weighted.row[i].part[k] * other.part[k];
      }
    }
  }
  for (size_t i = 0; i < TILE; ++i) {
    for (size_t j = 0; j < PATCH; ++j) {
      sums[(first_i + i) * sums_stride + first_j + j] = Sum(patch[i][j]);
    }
  }
}

[[gnu::flatten]] inline void Pair_Sums(const Layout& layout, const SideData& near,
                                       const SideData& far, Terms terms, const double* factors,
                                       double* sums) {
  const size_t n_classes = layout.n_classes, n_blocks = layout.n_blocks;
  for (size_t block = 0; block < n_blocks; ++block) {
    // The likelihood of a block needs all its terms, so it is taken before the loop below
    // overwrites them. A column of weight 3 and likelihood 0.5 has the ratio 6. Afterwards the
    // terms must be made anew before they can give a likelihood again.
    const Lanes ratio = Load(layout.weights, block) / Site_Likelihoods(terms, block, factors);
    const CommonScale common(near.scale, far.scale, block, n_classes);
    for (size_t c = 0; c < n_classes; ++c)
      Store(Terms_Of(terms, block), 1 + c, ratio * common.Factor(c));
  }
  With_State_Count(layout, [&](auto n) {
    const auto near_reader = Read_Partials(n, layout, near);
    With_Reader(n, layout, far, {}, 0, [&](auto far_reader) {
      for (size_t c = 0; c < n_classes; ++c) {
        for (size_t i = 0; i < n(); i += TILE) {
          for (size_t j = 0; j < n(); j += PATCH) {
            // The sums of a class fill n * n cells, so with 4 states those of class 2 start at
            // cell 32.
            Sum_Patch(near_reader, far_reader, n_blocks, terms, c, i, j, sums + c * n() * n(), n());
          }
        }
      }
    });
  });
}

}  // namespace
