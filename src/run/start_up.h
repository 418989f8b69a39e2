// How a run gets its settings.
#pragma once

#include "core/settings/input.h"

// The settings of the run, from the menus or the command line, with its input files open. Without
// arguments the menus ask for them; a single argument, whatever it is, gets the usage text, which
// ends the program.
Input* Get_Input(int argc, char** argv);
