/*
 * Fills a new Input with defaults before the menus or the command line change them, then prints
 * the outcome. The defaults must come first, or they would overwrite the user's choices.
 */
#include "run/start_up.h"

#include "core/base/console.h"
#include "run/command_line.h"
#include "ui/menus/dialogue.h"
#include "ui/reports/settings.h"
#include "ui/usage.h"

Input* Get_Input(int argc, char** argv) {
  Input* io = Make_Input();
  Set_Defaults_Input(io);
  Set_Defaults_Model(io->mod);
  Set_Defaults_Optimiz(io->mod->optim);
  Tazro_Printf("\n");
  if (argc == 1) {
    Launch_Interface(io);
  } else if (argc == 2) {
    Usage();
  } else {
    Read_Command_Line(io, argc, argv);
  }
  Print_Settings(io);
  return io;
}
