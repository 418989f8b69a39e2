/*
 * Fills the Input fields for the sequence file, the user tree, the number of data sets, the run ID
 * and the mode of the output files. A refused value ends the program through Warn_And_Exit, so
 * each function goes on with a value it can use.
 */
#include "run/options/file_options.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/settings/run_files.h"

constexpr size_t SEQ_NAME_MAX = 484;
constexpr size_t TREE_NAME_MAX = 489;

void Option_Input(Input* io, const std::string& value) {
  Check_Name_Length(value, SEQ_NAME_MAX);
  if (!Filexists(value))
    Warn_And_Exit(Format("\n. The file '%s' does not exist.\n", value.c_str()));
  io->input = value;
  Open_Sequence_File(io);
}

void Option_Input_Tree(Input* io, const std::string& value) {
  Check_Name_Length(value, TREE_NAME_MAX);
  if (!Filexists(value)) Warn_And_Exit(Format("\n. The file '%s' doesn't exist.\n", value.c_str()));
  io->inputtree = value;
  // Replaces a parsimony start chosen earlier, and Option_Parsimony_Start leaves this kind alone
  // afterwards.
  io->start_tree_kind = START_TREE_USER;
  Open_User_Tree_File(io);
}

void Option_Multiple(Input* io, const std::string& value) {
  // Text that does not parse counts as 0 and so meets the refusal below.
  io->multiple = Parse_Integer(value).value_or(0);
  if (io->multiple < 1) Warn_And_Exit("\n. The number of alignments must be a positive integer\n");
}

void Option_Run_Id(Input* io, const std::string& value) {
  if (value.size() >= RUN_ID_BUF_LEN) {
    Warn_And_Exit(Format("\n. The run ID must be shorter than %zu characters.\n", RUN_ID_BUF_LEN));
  }
  io->has_run_id = true;
  io->run_id = value;
}

void Option_Append(Input* io, const std::string&) {
  io->best_tree_open_mode = io->stats_open_mode = OPEN_APPEND;
}
