// From the program's arguments to the settings of a run.
#pragma once

#include "core/settings/input.h"

// Applies the options, in the order given, to records that hold their defaults, and opens the input
// files that they name. The first bad option ends the program. May reorder `argv`.
void Parse_Options(Input* io, int argc, char** argv);

// Parse_Options, the final checks, and the naming of the output files. Until all options are read,
// a refusal keeps off the console where it is a file that the options name or that the run may
// write, and after, where it is an output that the settings ask for. What the console is to show
// waits for the outputs to be named where it is such a file (console.h).
void Read_Command_Line(Input* io, int argc, char** argv);
