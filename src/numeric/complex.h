// Complex arithmetic.
#pragma once

#include <cmath>
#include <complex>

using Complex = std::complex<double>;

inline Complex Compl(double re, double im) { return {re, im}; }
inline Complex _conj(Complex a) { return std::conj(a); }
inline Complex cplus(Complex a, Complex b) { return a + b; }
inline Complex cminus(Complex a, Complex b) { return a - b; }
inline Complex cby(Complex a, Complex b) { return a * b; }
inline Complex cfactor(Complex a, double factor) { return a * factor; }

// a / b. Scaling by the larger part of b keeps its square from overflowing, and leaves the quotient
// of two real numbers as it would be on its own.
inline Complex cdiv(Complex a, Complex b) {
  if (std::abs(b.imag()) >= std::abs(b.real())) {
    // A quarter turn of both makes the larger part the real one.
    a = {a.imag(), -a.real()};
    b = {b.imag(), -b.real()};
  }
  const double ratio = b.imag() / b.real(), divisor = (ratio * ratio + 1) * b.real();
  return {(a.real() + ratio * a.imag()) / divisor, (a.imag() - ratio * a.real()) / divisor};
}
