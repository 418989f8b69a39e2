/*
 * Converts the leading number of a text, ignoring what follows it, so "12abc" gives 12.
 */
#include "core/base/numbers.h"

#include <cmath>
#include <cstdlib>
#include <utility>

std::optional<int> Parse_Integer(const std::string& text) {
  constexpr int DECIMAL = 10;
  const long long value = std::strtoll(text.c_str(), nullptr, DECIMAL);
  // strtoll clamps an overflowing text to the limits of long long.
  if (!std::in_range<int>(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<double> Parse_Real(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}
