/*
 * Checks and converts single states, handing the meaning of a character to the routines of
 * states.h that take a char.
 */
#include "core/alignment/single_states.h"

#include <algorithm>
#include <bit>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"

int Get_State_From_Ui(uint32_t states, Datatype datatype) {
  // The set 4 has only bit 2 and gives state 2. The empty set gives 32, and the test for a single
  // bit refuses it, as it does 6, which has two bits.
  const int state = std::countr_zero(states);
  if (!std::has_single_bit(states) || state >= States_Of(datatype)) {
    Tazro_Printf("\n. ui=%d", static_cast<int>(states));
    Internal_Error({"utilities", 4103});
  }
  return state;
}

bool Compare_Two_States(const char* a, const char* b, int chars_per_state) {
  return std::equal(a, a + chars_per_state, b);
}

void Copy_One_State(const char* from, char* to, int chars_per_state) {
  std::copy_n(from, chars_per_state, to);
}

int Assign_State(const char* state, Datatype datatype, int) {
  return Assign_State(*state, datatype);
}

int Assign_State_With_Ambiguity(const char* state, Datatype datatype, int chars_per_state) {
  // Tested before `state` is read. For amino acids the count has no effect.
  if (chars_per_state <= 0 && datatype == DATATYPE_NT) return -1;
  return Assign_State_With_Ambiguity(*state, datatype);
}

int Is_Ambigu(const char* state, Datatype datatype, int chars_per_state) {
  if (chars_per_state <= 0 && datatype == DATATYPE_NT) return -1;
  return Is_Ambigu(*state, datatype) ? 1 : 0;
}

bool Are_Compatible(const char* a, const char* b, int chars_per_state, Datatype datatype) {
  // Stops at the first offset that fails; a count of 0 or less compares nothing and gives true.
  for (int offset = 0; offset < chars_per_state; ++offset) {
    if (!Are_Compatible(a[offset], b[offset], datatype)) return false;
  }
  return true;
}
