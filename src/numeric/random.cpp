#include "numeric/random.h"

#include <algorithm>
#include <cstdint>

#include "core/base/fatal.h"

constexpr ErrorCode NO_STATE_TO_PICK = {"numeric", 120};

constexpr int RAND_BITS = 31;
static_assert(RAND_MAX == (int64_t{1} << RAND_BITS) - 1);

static int Index_Of_Draw(int draw, int n) {
  return static_cast<int>(int64_t{n} * draw >> RAND_BITS);
}

int Rand_Index(int n) { return Index_Of_Draw(std::rand(), n); }

#if defined(__GLIBC__)
// Here rand() spends most of its time on a lock that a single thread does not need. So its state is
// lent to the lock-free form of the same generator, and handed back afterwards.
void Rand_Indices(int n, std::span<int> indices) {
  // A generator lets go of one state only by taking up another.
  alignas(int32_t) char stand_in[2][8];
  random_data borrower = {};
  initstate_r(1, stand_in[0], sizeof stand_in[0], &borrower);
  char* state = initstate(1, stand_in[1], sizeof stand_in[1]);
  setstate_r(state, &borrower);
  for (int& index : indices) {
    int32_t draw = 0;
    random_r(&borrower, &draw);
    index = Index_Of_Draw(draw, n);
  }
  setstate_r(stand_in[0], &borrower);
  setstate(state);
}
#else
void Rand_Indices(int n, std::span<int> indices) {
  for (int& index : indices) index = Rand_Index(n);
}
#endif

int Pick_State(std::span<const double> probs) {
  if (std::ranges::none_of(probs, [](double prob) { return prob > 0; })) {
    Internal_Error(NO_STATE_TO_PICK);
  }
  while (true) {
    const int state = Rand_Int(0, static_cast<int>(probs.size()) - 1);
    if (probs[state] > Uni()) return state;
  }
}
