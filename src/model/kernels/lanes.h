// One value for each column of a block, held in the widest vectors of the instruction set.
//
// This header and the *_loops.h headers are compiled once for each variant. Nothing in them may
// have external linkage or use the standard library's templates: the linker would keep one copy,
// perhaps the one that this processor cannot run.
#pragma once

#include "model/kernels/kernels.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__AVX512F__)
constexpr int WIDTH = 8;
#elif defined(__AVX2__)
constexpr int WIDTH = 4;
#else
constexpr int WIDTH = 2;
#endif
constexpr int PARTS = BLOCK / WIDTH;

using Vector [[gnu::vector_size(WIDTH * sizeof(double))]] = double;
using Bits [[gnu::vector_size(WIDTH * sizeof(double))]] = uint64_t;

struct Lanes {
  Vector part[PARTS];
};

template <typename Operation>
[[gnu::always_inline]] inline Lanes By_Part(const Operation& operation) {
  Lanes result;
#pragma GCC unroll 8
  for (int k = 0; k < PARTS; ++k) result.part[k] = operation(k);
  return result;
}

inline Vector Splat(double value) { return value - Vector{}; }
inline Lanes All(double value) {
  return By_Part([&](int) { return Splat(value); });
}

// Plain doubles to the compiler, which therefore knows that a store changes no pointer or count.
typedef double StoredVector __attribute__((vector_size(sizeof(Vector)), aligned(sizeof(double))));

inline Vector Load_Vector(const double* values) {
  return *reinterpret_cast<const StoredVector*>(values);
}

inline void Store_Vector(double* values, Vector vector) {
  *reinterpret_cast<StoredVector*>(values) = vector;
}

// Row `index` of an array of rows of BLOCK values.
inline Lanes Load(const double* rows, size_t index) {
  return By_Part([&](size_t k) { return Load_Vector(rows + index * BLOCK + k * WIDTH); });
}

inline void Store(double* rows, size_t index, const Lanes& lanes) {
  for (size_t k = 0; k < PARTS; ++k) Store_Vector(rows + index * BLOCK + k * WIDTH, lanes.part[k]);
}

inline Lanes operator+(const Lanes& a, const Lanes& b) {
  return By_Part([&](int k) { return a.part[k] + b.part[k]; });
}
inline Lanes operator*(const Lanes& a, const Lanes& b) {
  return By_Part([&](int k) { return a.part[k] * b.part[k]; });
}
inline Lanes operator*(double a, const Lanes& b) {
  return By_Part([&](int k) { return a * b.part[k]; });
}
inline Lanes operator/(const Lanes& a, const Lanes& b) {
  return By_Part([&](int k) { return a.part[k] / b.part[k]; });
}
inline void operator+=(Lanes& a, const Lanes& b) { a = a + b; }

inline Vector Max(Vector a, Vector b) { return a > b ? a : b; }
inline Vector Min(Vector a, Vector b) { return a < b ? a : b; }
inline Lanes Max(const Lanes& a, const Lanes& b) {
  return By_Part([&](int k) { return Max(a.part[k], b.part[k]); });
}
inline Lanes Min(const Lanes& a, const Lanes& b) {
  return By_Part([&](int k) { return Min(a.part[k], b.part[k]); });
}

inline double Sum(Vector vector) {
  double halves[2] = {};
  for (int lane = 0; lane < WIDTH; ++lane) halves[lane % 2] += vector[lane];
  return halves[0] + halves[1];
}

inline double Sum(const Lanes& lanes) {
  Vector sum = lanes.part[0];
  for (int k = 1; k < PARTS; ++k) sum += lanes.part[k];
  return Sum(sum);
}

inline bool Any_Below(Vector vector, double limit) {
#if defined(__AVX512F__)
  return _mm512_cmp_pd_mask(vector, Splat(limit), _CMP_LT_OQ) != 0;
#elif defined(__AVX2__)
  return _mm256_movemask_pd(_mm256_cmp_pd(vector, Splat(limit), _CMP_LT_OQ)) != 0;
#else
  return vector[0] < limit || vector[1] < limit;
#endif
}

inline bool Any_Below(const Lanes& lanes, double limit) {
  Vector least = lanes.part[0];
  for (int k = 1; k < PARTS; ++k) least = Min(least, lanes.part[k]);
  return Any_Below(least, limit);
}

// The character codes of a block, as indices into a row of CODE_SLOTS values.
// With FEW_CODES, all of them are below BLOCK.
template <bool FEW_CODES>
struct Codes {
#if defined(__AVX512F__)
  __m512i index[PARTS];

  explicit Codes(const uint8_t* codes) {
    for (size_t k = 0; k < PARTS; ++k) {
      index[k] = _mm512_maskz_cvtepu8_epi64(0xff, _mm_loadu_si64(codes + k * WIDTH));
    }
  }

  Lanes Look_Up(const double* row) const {
    const auto from = [&](const Lanes& table, int k) {
      return _mm512_permutex2var_pd(table.part[0], index[k], table.part[1]);
    };
    return By_Part([&](int k) -> Vector {
      if (FEW_CODES) return from(Load(row, 0), k);
      const __mmask8 late = _mm512_test_epi64_mask(index[k], _mm512_set1_epi64(BLOCK));
      return _mm512_mask_blend_pd(late, from(Load(row, 0), k), from(Load(row, 1), k));
    });
  }
#else
  const uint8_t* index;

  explicit Codes(const uint8_t* codes) : index(codes) {}

  Lanes Look_Up(const double* row) const {
    return By_Part([&](int k) {
      const uint8_t* at = index + k * WIDTH;
#if defined(__AVX2__)
      return Vector{row[at[0]], row[at[1]], row[at[2]], row[at[3]]};
#else
      return Vector{row[at[0]], row[at[1]]};
#endif
    });
  }
#endif
};

}  // namespace
