// Keeping a length from sticking at saturation.
//
// Far out the likelihood is flat. Two trials agree there, so a search stops, and so does every
// later one that starts from its result, however much better a short branch would be.
#pragma once

#include <cmath>

#include "numeric/brent.h"

constexpr Bracket ORDINARY_LENGTHS = {BL_MIN, 0.1, BL_SATURATED};

// Runs search(bracket). If that ends saturated, also searches the ordinary lengths, and makes their
// best point that of the result unless it is worse.
template <typename Search>
BrentSearch Search_Out_Of_Saturation(Bracket bracket, const Search& search) {
  BrentSearch result = search(bracket);
  if (std::abs(result.best.x) <= BL_SATURATED) return result;
  const Sample ordinary = search(ORDINARY_LENGTHS).best;
  if (ordinary.value >= result.best.value) result.best = ordinary;
  return result;
}
