// The files of a run: what they are called, and when they are opened and closed.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "core/settings/input.h"

constexpr char BEST_TREE_SUFFIX[] = "_tazro_tree";
constexpr char STATS_SUFFIX[] = "_tazro_stats";

// Refuses a file name of more than `longest` characters.
void Check_Name_Length(const std::string& name, size_t longest);

// Opens the sequence file `input` through Open_Or_Refuse. Refuses a directory, and a file that
// standard output or standard error goes to; that refusal keeps off the console where it is that
// file, or one that a run of it may write.
void Open_Sequence_File(Input* io);

// Opens inputtree likewise, and refuses a directory and a file that standard output or standard
// error goes to. It is read more than once, so a pipe is copied as it is opened.
void Open_User_Tree_File(Input* io);

// The path of the sequence file, then `suffix`, the run identifier if there is one, and ".txt".
// Refuses a name that is too long.
std::string Output_Name(const Input* io, const char* suffix);

// Bars each console stream that is on a file that a run of the sequence file `input` may write,
// with the run identifier `run_id` if it has one, whatever its settings. True when one was.
bool Bar_Console_On_Outputs_Of(const std::string& input, const std::optional<std::string>& run_id);

// Bars each console stream that is on an output that the settings ask for, and no other: once the
// settings are all known, a file that the run does not write is no file of the run.
void Bar_Console_On_Outputs(Input* io);

// Names the tree file, the report and every other output that the settings ask for, and refuses
// one that is the file that standard input comes from or that standard output or standard error
// goes to. The refusal keeps off every console stream that is an output.
void Keep_Console_Off_Outputs(Input* io);

// Names the outputs as Keep_Console_Off_Outputs does, and refuses them likewise, and touches none
// of them. Refuses one that is the sequence file, by its name or through a link, and one that is
// the file that holds the user's trees, unless it is the tree file and is appended to. Refuses two
// that are one file, through links also where it is yet to be made. Then lets the console be
// written to again as it was: all that it holds goes out, and no stream is barred.
void Name_Output_Files(Input* io);

// Refuses the input file `name`, which `what` describes, when standard output or standard error
// goes to it, or when it is one of the outputs that Name_Output_Files named, by its name or through
// a link.
void Protect_Input_File(const Input* io, const std::string& name, const char* what);

// Opens them, which empties those that are not appended to, and begins what is appended to a file
// on a line of its own. If one cannot be created, refuses to go on, and has emptied none and left
// none behind.
void Open_Output_Files(Input* io);

// Closes every open stream of the record. Ends the program when a close fails.
void Close_Files(Input* io);
