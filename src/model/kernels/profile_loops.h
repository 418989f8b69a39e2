// The likelihood of a subtree, once for each of its profiles rather than for each column.
#pragma once

#include "model/kernels/edge_loops.h"
#include "model/kernels/scaling.h"
#include "model/kernels/side_readers.h"

namespace {

// In a profile, a vector spans the classes of one group for one state or, if it is wide, for two.
constexpr size_t SPAN = WIDTH < CLASS_GROUP ? WIDTH : CLASS_GROUP;
// Eight lanes hold 4 classes for 2 states; four lanes hold 4 classes for one state; two lanes hold
// 2 classes, and a group then takes two passes.
constexpr size_t STATES_PER_VECTOR = WIDTH / SPAN;

// SPAN values, as often as they fit.
inline Vector Repeated(const double* values) {
#if defined(__AVX512F__)
  return _mm512_maskz_broadcast_f64x4(0xff, _mm256_loadu_pd(values));
#else
  return Load_Vector(values);
#endif
}

// Rearranges pmat[class][from][to] as [group][to][from][class], the spare classes repeating the
// last.
template <int STATES>
void Interleave_Classes(StateCount<STATES> n, size_t n_classes, const double* pmat, double* out) {
  // With 6 classes there are 8 places, and the last two copy the matrix of class 5. Zeros there
  // would fall below RESCALE_BELOW in Join_Span and call for rescaling each time.
  for (size_t c = 0; c < Grouped_Classes(n_classes); ++c) {
    const double* matrix = pmat + (c < n_classes ? c : n_classes - 1) * n() * n();
    double* group = out + c / CLASS_GROUP * CLASS_GROUP * n() * n() + c % CLASS_GROUP;
    for (size_t from = 0; from < n(); ++from) {
      for (size_t to = 0; to < n(); ++to) {
        group[(to * n() + from) * CLASS_GROUP] = matrix[from * n() + to];
      }
    }
  }
}

// For SPAN classes: joined = matrix times (first * second). Returns the largest entries.
template <int STATES>
[[gnu::always_inline]] inline Vector Join_Classes(StateCount<STATES> n, const double* matrix,
                                                  const double* first, const double* second,
                                                  double* joined) {
  constexpr size_t STRIDE = STATES_PER_VECTOR * CLASS_GROUP;
  // The count must divide the states evenly. For 20 states, 10 vectors cover them in one pass if
  // each holds two states, and in two passes otherwise; 4 states take a single pass.
  constexpr size_t VECTORS = STATES == 20 ? 10 : 4 / STATES_PER_VECTOR;  // summed at a time
  Vector largest = {};
  for (size_t start = 0; start < n() * CLASS_GROUP; start += VECTORS * STRIDE) {
    Vector sums[VECTORS] = {};
    for (size_t to = 0; to < n(); ++to) {
      const Vector product =
          Repeated(first + to * CLASS_GROUP) * Repeated(second + to * CLASS_GROUP);
      // The matrix is laid out by target state first, so one product meets the entries of all the
      // source states in a row.
      const double* entries = matrix + to * n() * CLASS_GROUP + start;
      for (size_t k = 0; k < VECTORS; ++k) sums[k] += Load_Vector(entries + k * STRIDE) * product;
    }
    for (size_t k = 0; k < VECTORS; ++k) {
      Store_Vector(joined + start + k * STRIDE, sums[k]);
      largest = Max(largest, sums[k]);
    }
  }
  return largest;
}

// For SPAN classes: brings the largest entry of each close to 1.
[[gnu::noinline]] inline void Rescale_Classes(size_t n_states, double* values, int32_t* scale) {
  Vector largest = {};
  for (size_t state = 0; state < n_states; ++state) {
    // Repeating the values gives both halves of a wide vector the same maximum, so that all states
    // of a class are scaled by the same power.
    largest = Max(largest, Repeated(values + state * CLASS_GROUP));
  }
  const Vector exponent = Exponent_To_Take(largest);
  // A value stands for its entry times 2^scale, so what the entries gain the scale must lose. If
  // the exponent is -240, an entry of 2^-240 becomes 1 and the scale falls by 240.
  for (size_t c = 0; c < SPAN; ++c) scale[c] += static_cast<int32_t>(exponent[c]);
  for (size_t state = 0; state < n_states; state += STATES_PER_VECTOR) {
    double* entries = values + state * CLASS_GROUP;
    Store_Vector(entries, Load_Vector(entries) * Power_Of_Two(-exponent));
  }
}

// Where the values of class c start in a profile.
inline size_t Class_Offset(size_t n_states, size_t c) {
  // Whole groups come first, then the place within the group: with 4 states, class 5 starts at 1 *
  // 4 * 4 + 1 = 17. Join_Span also uses this for matrices, with n * n cells in place of n states.
  return c / CLASS_GROUP * CLASS_GROUP * n_states + c % CLASS_GROUP;
}

// Joins every profile, for the SPAN classes from c on.
template <int STATES>
void Join_Span(StateCount<STATES> n, size_t n_classes, size_t c, const double* matrices,
               ProfileJoin join) {
  // Here n_classes is the grouped number, as profiles have room for the spare classes too. The
  // joined profiles must not overlap the sources, because one source can serve several profiles.
  const double* matrix = matrices + Class_Offset(n() * n(), c);
  const size_t offset = Class_Offset(n(), c);
  for (size_t profile = 0; profile < join.count; ++profile) {
    const size_t first = join.sources[profile].first * n_classes;
    const size_t second = join.sources[profile].second * n_classes;
    double* values = join.joined.values + profile * n_classes * n() + offset;
    int32_t* scale = join.joined.scale + profile * n_classes + c;
#pragma omp simd
    for (size_t k = 0; k < SPAN; ++k) {
      // The values are multiplied, so their powers of 2 add up. This must come before the
      // rescaling, which adds to the new scale.
      scale[k] = join.first.scale[first + c + k] + join.second.scale[second + c + k];
    }
    const Vector largest = Join_Classes(n, matrix, join.first.values + first * n() + offset,
                                        join.second.values + second * n() + offset, values);
    // When a vector holds two states, its halves have separate maxima, for the even and the odd
    // states. The test can therefore succeed although the class has a larger entry in the other
    // half, and Rescale_Classes finds the true maximum anew.
    if (Any_Below(largest, RESCALE_BELOW)) Rescale_Classes(n(), values, scale);
  }
}

[[gnu::flatten]] inline void Join_Profiles(const Layout& layout, const ProfileJoin& join,
                                           const double* pmat) {
  const size_t n_classes = Grouped_Classes(layout.n_classes);
  With_State_Count(layout, [&](auto n) {
    // This overwrites the scratch space, and the matrices in it serve all the spans below.
    Interleave_Classes(n, layout.n_classes, pmat, layout.scratch);
    for (size_t c = 0; c < n_classes; c += SPAN) Join_Span(n, n_classes, c, layout.scratch, join);
  });
}

// Fills one lane of a block's class terms, and of its scales.
inline void Score_Column(const Layout& layout, const ProfileColumns (&branches)[3], size_t column,
                         const double* freqs, double* rows, int32_t* scale) {
  const size_t n = layout.n_states, n_classes = layout.n_classes, lane = column % BLOCK;
  const double* values[3];
  const int32_t* scales[3];
  for (size_t k = 0; k < 3; ++k) {
    // Counts in scales, one for each grouped class; the values have n times as many.
    const size_t start = branches[k].profile_of_column[column] * Grouped_Classes(n_classes);
    values[k] = branches[k].profiles.values + start * n;
    scales[k] = branches[k].profiles.scale + start;
  }
  for (size_t first = 0; first < n_classes; first += SPAN) {
    Vector sum = {};
    for (size_t state = 0; state < n; ++state) {
      const size_t at = Class_Offset(n, first) + state * CLASS_GROUP;
      // No matrix is needed, as Join_Profiles has already carried each profile over its branch.
      // Three partials near RESCALE_BELOW give about 1e-210, which a double still holds.
      sum += freqs[state] * Repeated(values[0] + at) * Repeated(values[1] + at) *
             Repeated(values[2] + at);
    }
    // The second bound drops the spare classes, for which the terms have no rows: with 6 classes
    // and a span of 4, the second pass stores classes 4 and 5 only.
    for (size_t c = first; c < first + SPAN && c < n_classes; ++c) {
      rows[(1 + c) * BLOCK + lane] = sum[c - first];
      scale[c * BLOCK + lane] = scales[0][c] + scales[1][c] + scales[2][c];
    }
  }
}

inline void Profile_Terms(const Layout& layout, const ProfileColumns (&branches)[3],
                          const double* freqs, Terms terms) {
  for (size_t block = 0; block < layout.n_blocks; ++block) {
    double* rows = Terms_Of(terms, block);
    for (size_t lane = 0; lane < BLOCK; ++lane) {
      // Each lane of the block is filled, so profile_of_column needs a valid entry for the columns
      // that pad the last block too.
      Score_Column(layout, branches, block * BLOCK + lane, freqs, rows, layout.block_scale);
    }
    // The scales of this one block have been summed over the three branches already, so they are
    // read as block 0, with no second side. The factors can be applied only now that all lanes are
    // filled.
    const CommonScale common(layout.block_scale, nullptr, 0, layout.n_classes);
    Store(terms.log_scale, block, common.Logarithm());
    Store(rows, 0, {});
    for (size_t c = 0; c < layout.n_classes; ++c) {
      Store(rows, 1 + c, common.Factor(c) * Load(rows, 1 + c));
    }
  }
}

}  // namespace
