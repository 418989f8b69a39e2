// The likelihood of a subtree, once for each of its profiles rather than for each column.
#pragma once

#include "core/base/limits.h"
#include "model/kernels/side_readers.h"

namespace {

// In a profile, a vector spans the classes of one group for one state or, if it is wide, for two.
constexpr size_t SPAN = WIDTH < CLASS_GROUP ? WIDTH : CLASS_GROUP;
constexpr size_t STATES_PER_VECTOR = WIDTH / SPAN;

// SPAN values, as often as they fit.
inline Vector Repeated(const double* values) {
#if defined(__AVX512F__)
  return _mm512_maskz_broadcast_f64x4(0xff, _mm256_loadu_pd(values));
#else
  return Load_Vector(values);
#endif
}

// Rearranges pmat[class][from][to] as [group][to][from][class], with zeros for the spare classes.
template <int STATES>
void Interleave_Classes(StateCount<STATES> n, size_t n_classes, const double* pmat, double* out) {
  for (size_t c = 0; c < Grouped_Classes(n_classes); ++c) {
    double* group = out + c / CLASS_GROUP * CLASS_GROUP * n() * n() + c % CLASS_GROUP;
    for (size_t from = 0; from < n(); ++from) {
      for (size_t to = 0; to < n(); ++to) {
        group[(to * n() + from) * CLASS_GROUP] =
            c < n_classes ? pmat[(c * n() + from) * n() + to] : 0;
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
  constexpr size_t VECTORS = STATES == 20 ? 10 : 4 / STATES_PER_VECTOR;  // summed at a time
  Vector largest = {};
  for (size_t start = 0; start < n() * CLASS_GROUP; start += VECTORS * STRIDE) {
    Vector sums[VECTORS] = {};
    for (size_t to = 0; to < n(); ++to) {
      const Vector product =
          Repeated(first + to * CLASS_GROUP) * Repeated(second + to * CLASS_GROUP);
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

[[gnu::noinline]] inline double Rescale_Profile(double* values, size_t count) {
  double largest = 0;
  for (size_t k = 0; k < count; ++k) largest = values[k] > largest ? values[k] : largest;
  if (largest < PMAT_FLOOR) return 0;
  for (size_t k = 0; k < count; ++k) values[k] /= largest;
  return __builtin_log(largest);
}

[[gnu::flatten]] inline void Join_Profiles(const Layout& layout, const ProfileJoin& join,
                                           const double* pmat) {
  With_State_Count(layout, [&](auto n) {
    const size_t group_size = n() * CLASS_GROUP, size = n() * Grouped_Classes(layout.n_classes);
    const double* matrices = layout.scratch;
    Interleave_Classes(n, layout.n_classes, pmat, layout.scratch);
    const auto [first, second, joined, sources, count] = join;
    for (size_t profile = 0; profile < count; ++profile) {
      const auto [one, other] = sources[profile];
      double* values = joined.values + profile * size;
      Vector largest = {};
      for (size_t group = 0; group < size; group += group_size) {
        for (size_t c = 0; c < CLASS_GROUP; c += SPAN) {
          largest =
              Max(largest,
                  Join_Classes(n, matrices + group * n() + c, first.values + one * size + group + c,
                               second.values + other * size + group + c, values + group + c));
        }
      }
      double scale = first.scale[one] + second.scale[other];
      if (All_Below(largest, RESCALE_BELOW)) scale += Rescale_Profile(values, size);
      joined.scale[profile] = scale;
    }
  });
}

inline void Profile_Terms(const Layout& layout, const ProfileColumns (&branches)[3],
                          const double* freqs, Terms terms, double* scale) {
  const size_t n = layout.n_states, size = n * Grouped_Classes(layout.n_classes);
  for (size_t column = 0; column < layout.n_blocks * BLOCK; ++column) {
    const double* values[3];
    scale[column] = 0;
    for (size_t k = 0; k < 3; ++k) {
      const uint32_t profile = branches[k].profile_of_column[column];
      values[k] = branches[k].profiles.values + profile * size;
      scale[column] += branches[k].profiles.scale[profile];
    }
    double* column_terms = terms.values + column / BLOCK * terms.count * BLOCK + column % BLOCK;
    column_terms[0] = 0;
    for (size_t c = 0; c < layout.n_classes; c += SPAN) {
      Vector sum = {};
      for (size_t state = 0; state < n; ++state) {
        const size_t at = (c / CLASS_GROUP * n + state) * CLASS_GROUP + c % CLASS_GROUP;
        sum += freqs[state] * Repeated(values[0] + at) * Repeated(values[1] + at) *
               Repeated(values[2] + at);
      }
      for (size_t k = 0; k < SPAN && c + k < layout.n_classes; ++k) {
        column_terms[(1 + c + k) * BLOCK] = sum[k];
      }
    }
  }
}

}  // namespace
