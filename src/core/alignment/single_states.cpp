#include "core/alignment/single_states.h"

#include <algorithm>
#include <bit>

#include "core/base/console.h"
#include "core/base/fatal.h"

int Get_State_From_Ui(uint32_t states, Datatype datatype) {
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
