// Keeping partials from underflowing, by taking powers of two out of them.
//
// Each rate class has a scale of its own. With one for all, a class that fades away in one part of
// a large tree would be lost, even where the rest of the tree makes it the likeliest; and the
// likelihood would differ from edge to edge.
#pragma once

#include "core/base/limits.h"
#include "model/kernels/exp_log.h"

namespace {

// Scales are stored as integers, which halves their size.
typedef int32_t Integers __attribute__((vector_size(sizeof(Vector) / 2), aligned(sizeof(int32_t))));

inline Vector Widened(Integers integers) {
#if defined(__AVX512F__)
  return _mm512_maskz_cvtepi32_pd(0xff, __builtin_bit_cast(__m256i, integers));
#elif defined(__AVX2__)
  return _mm256_cvtepi32_pd(__builtin_bit_cast(__m128i, integers));
#else
  return __builtin_convertvector(integers, Vector);
#endif
}

// The scales from position `at` on, of an array that may be null.
inline Integers Scales_At(const int32_t* scale, size_t at) {
  return scale ? *reinterpret_cast<const Integers*>(scale + at) : Integers{};
}

inline void Store_Scales(int32_t* scale, size_t at, Integers exponents) {
  *reinterpret_cast<Integers*>(scale + at) = exponents;
}

// The exponent, never above 0, that leaves `largest` between 1/2 and 1 when it is taken out.
inline Vector Exponent_To_Take(Vector largest) {
  return To_Real(Exponent(Min(Max(largest, Splat(PMAT_FLOOR)), Splat(0.5)))) + 1.0;
}

// Brings the classes of one block at an edge to a common scale: the highest among them.
class CommonScale {
 public:
  CommonScale(const int32_t* near, const int32_t* far, size_t block, size_t n_classes)
      : near_(near), far_(far), start_(block * n_classes * BLOCK), top_(Of_Class(0)) {
    for (size_t c = 1; c < n_classes; ++c) top_ = Max(top_, Of_Class(c));
  }

  // What the likelihoods of a class are to be multiplied by.
  Lanes Factor(size_t c) const {
    const Lanes scales = Of_Class(c);
    return By_Part([&](int k) { return Power_Of_Two(scales.part[k] - top_.part[k]); });
  }

  Lanes Logarithm() const { return LN_2 * top_; }

 private:
  Lanes Of_Class(size_t c) const {
    return By_Part([&](size_t k) {
      const size_t at = start_ + c * BLOCK + k * WIDTH;
      return Widened(Scales_At(near_, at) + Scales_At(far_, at));
    });
  }

  const int32_t *near_, *far_;
  size_t start_;
  Lanes top_;
};

}  // namespace
