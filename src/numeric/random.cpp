#include "numeric/random.h"

#include <algorithm>

#include "core/base/fatal.h"

constexpr ErrorCode NO_STATE_TO_PICK = {"numeric", 120};

int Pick_State(std::span<const double> probs) {
  if (std::ranges::none_of(probs, [](double prob) { return prob > 0; })) {
    Internal_Error(NO_STATE_TO_PICK);
  }
  while (true) {
    const int state = Rand_Int(0, static_cast<int>(probs.size()) - 1);
    if (probs[state] > Uni()) return state;
  }
}
