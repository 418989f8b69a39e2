// Setting up a run by question and answer, when the program is started without arguments.
#pragma once

#include "core/settings/input.h"

// Asks for the sequence file, shows the pages until the user launches the analysis, and asks for
// the tree file if one is needed. Refuses an input, or an output, that the console goes to as soon
// as its name is known. Like Read_Command_Line, it starts from the defaults and leaves
// the settings checked, the input files open and the output files named.
void Launch_Interface(Input* io);

// Asks for the sequence file and opens it. Where an earlier run has left its report or its tree
// file, asks whether to replace it or append to it, but leaves it as it is for now.
void Launch_Interface_Input(Input* io);

// The multigene page, which has no settings.
void Launch_Interface_Multigene();
