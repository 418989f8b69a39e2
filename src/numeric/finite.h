// Telling numbers from infinities and from what is not a number.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

inline bool All_Finite(std::span<const double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}
