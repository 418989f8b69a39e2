// Polynomials written as a list of coefficients.
#pragma once

#include <initializer_list>
#include <iterator>

// The value at x; the constant term comes first.
constexpr double Polynomial(double x, std::initializer_list<double> coefficients) {
  auto coefficient = std::rbegin(coefficients);
  double value = *coefficient;
  while (++coefficient != std::rend(coefficients)) value = value * x + *coefficient;
  return value;
}
