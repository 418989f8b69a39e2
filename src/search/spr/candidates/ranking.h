// Keeping a list of candidates in order, highest score first. Of equals, the earlier stays ahead.
#pragma once

#include <utility>
#include <vector>

#include "search/spr/candidates/state.h"

using CandScore = double SprCand::*;

// Moves an entry ahead of those before it that score less, and returns its new place.
inline size_t Move_Up(std::vector<SprCand>& list, size_t place, CandScore score) {
  for (; place > 0 && list[place].*score > list[place - 1].*score; --place) {
    std::swap(list[place], list[place - 1]);
  }
  return place;
}

// Enters the candidate if it ranks among the first `limit`, at the cost of the last of a full list.
inline void Offer(const SprCand& cand, std::vector<SprCand>& list, size_t limit, CandScore score) {
  if (list.size() < limit && cand.*score > SCORE_OF_EMPTY_ENTRY) {
    list.push_back(cand);
  } else if (!list.empty() && cand.*score > list.back().*score) {
    list.back() = cand;
  } else {
    return;
  }
  Move_Up(list, list.size() - 1, score);
}
