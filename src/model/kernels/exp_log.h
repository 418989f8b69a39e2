// The logarithm and the exponential of whole vectors, to within a few units of rounding.
#pragma once

#include "model/kernels/lanes.h"

namespace {

constexpr int MANTISSA_BITS = 52;
constexpr uint64_t EXPONENT_BIAS = 1023;
constexpr uint64_t MANTISSA_MASK = (uint64_t{1} << MANTISSA_BITS) - 1;
constexpr uint64_t BITS_OF_ONE = EXPONENT_BIAS << MANTISSA_BITS;
constexpr double LN_2 = 0.6931471805599453;
constexpr double SQRT_2 = 1.4142135623730951;

// Adding this to a small number leaves it, rounded to an integer, in the lowest bits of the sum.
constexpr double ROUNDER = 0x1.8p52;

inline Bits Bits_Of(Vector vector) { return __builtin_bit_cast(Bits, vector); }
inline Vector Vector_Of(Bits bits) { return __builtin_bit_cast(Vector, bits); }
inline Vector To_Real(Bits integers) {
  return Vector_Of(Bits_Of(Splat(ROUNDER)) + integers) - ROUNDER;
}

// A positive number is Mantissa * 2^Exponent, with the mantissa in [1, 2).
inline Bits Exponent(Vector x) { return (Bits_Of(x) >> MANTISSA_BITS) - EXPONENT_BIAS; }
inline Vector Mantissa(Vector x) { return Vector_Of((Bits_Of(x) & MANTISSA_MASK) | BITS_OF_ONE); }

// 2^n, with n rounded to an integer; 0 when that is too small for a normal number.
inline Vector Power_Of_Two(Vector n) {
  const Vector rounded = Max(n, Splat(-double{EXPONENT_BIAS})) + ROUNDER;
  return Vector_Of((Bits_Of(rounded) << MANTISSA_BITS) + BITS_OF_ONE);
}

// Of positive, normal numbers. With m near 1, log(m) = 2 (s + s^3/3 + ...) for s = (m-1) / (m+1).
inline Vector Log(Vector x) {
  constexpr int LAST_POWER = 21;
  const Bits exponent = Exponent(x * SQRT_2);
  const Vector m = Vector_Of(Bits_Of(x) - (exponent << MANTISSA_BITS));
  const Vector s = (m - 1.0) / (m + 1.0), square = s * s;
  Vector series = Splat(2.0 / LAST_POWER);
#pragma GCC unroll 16
  for (int power = LAST_POWER - 2; power > 0; power -= 2) series = series * square + 2.0 / power;
  return To_Real(exponent) * LN_2 + s * series;
}

inline Lanes Log(const Lanes& x) {
  return By_Part([&](int k) { return Log(x.part[k]); });
}

constexpr double Inverse_Factorial(int n) { return n == 0 ? 1.0 : Inverse_Factorial(n - 1) / n; }

// 1/FIRST! + r/(FIRST+1)! + ... + r^(LAST-FIRST)/LAST!
template <int FIRST, int LAST>
inline Vector Exp_Series(Vector r) {
  constexpr double COEFFICIENT = Inverse_Factorial(FIRST);
  if constexpr (FIRST == LAST) {
    return Splat(COEFFICIENT);
  } else {
    return Exp_Series<FIRST + 1, LAST>(r) * r + COEFFICIENT;
  }
}

// exp(x) - 1 for x <= 0, from x = n log(2) + r with a small r.
inline Vector Exp_Minus_One(Vector x) {
  constexpr double LOWEST = -50.0;  // the result is -1 long before
  constexpr int LAST_POWER = 13;
  x = Max(x, Splat(LOWEST));
  const Vector n = (x * (1 / LN_2) + ROUNDER) - ROUNDER;
  const Vector r = x - n * LN_2, two_to_n = Power_Of_Two(n);
  return two_to_n * (r * Exp_Series<1, LAST_POWER>(r)) + (two_to_n - 1.0);
}

}  // namespace
