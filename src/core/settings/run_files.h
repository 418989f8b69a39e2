// The files of a run: what they are called, and when they are opened and closed.
#pragma once

#include <cstdio>
#include <string>

#include "core/settings/input.h"

constexpr char BEST_TREE_SUFFIX[] = "_tazro_tree";
constexpr char STATS_SUFFIX[] = "_tazro_stats";

// Refuses a file name of more than `longest` characters.
void Check_Name_Length(const std::string& name, size_t longest);

// Opens a sequence or tree file through Open_Or_Refuse, and refuses a directory.
void Open_Input_File(FILE*& stream, std::string& name);

// The path of the sequence file, then `suffix`, the run identifier if there is one, and ".txt".
// Refuses a name that is too long.
std::string Output_Name(const Input* io, const char* suffix);

// Names and opens the tree file, the report and every other output that the settings ask for.
// Refuses to go on without one of them, or to empty the file that holds the user's tree.
void Open_Output_Files(Input* io);

// Closes every open stream of the record. Ends the program when a close fails.
void Close_Files(Input* io);
