/*
 * Manages the settings record, whose model outlives both a reset and the record itself.
 */
#include "core/settings/input.h"

Input* Make_Input() {
  Input* io = new Input;
  io->mod = Make_Model_Basic();
  return io;
}

void Set_Defaults_Input(Input* io) {
  // Assigning a fresh Input nulls mod, so the pointer is kept aside.
  Model* mod = io->mod;
  *io = Input{};
  io->mod = mod;
  Set_Datatype(mod, DATATYPE_NT);
}

void Free_Input(Input* io) { delete io; }
