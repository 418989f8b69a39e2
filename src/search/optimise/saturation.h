// Keeping a length from sticking at saturation.
//
// Far out the likelihood is flat. Two trials agree there, so a search stops, and so does every
// later one that starts from its result, however much better a short branch would be.
#pragma once

#include <cmath>

#include "numeric/brent.h"

constexpr Bracket ORDINARY_LENGTHS = {BL_MIN, 0.1, BL_SATURATED};

// Runs search(bracket). If that ends saturated, also searches the ordinary lengths, and returns the
// search that found the better point, the ordinary one on a tie, whole: a point, its interval and
// the count of iterations, which tells whether the search was abandoned, belong together. Only the
// value at the start stays that of `bracket`, where the caller began.
template <typename Search>
BrentSearch Search_Out_Of_Saturation(Bracket bracket, const Search& search) {
  const BrentSearch result = search(bracket);
  if (std::abs(result.best.x) <= BL_SATURATED) return result;
  BrentSearch ordinary = search(ORDINARY_LENGTHS);
  if (ordinary.best.value < result.best.value) return result;
  ordinary.start_value = result.start_value;
  return ordinary;
}
