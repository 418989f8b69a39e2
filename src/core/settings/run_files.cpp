#include "core/settings/run_files.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/limits.h"

struct OutputFile {
  const char* suffix;
  bool wanted;
  std::string& name;
  FILE*& stream;
  OpenMode mode = OPEN_WRITE;
};

constexpr char SITE_LK_SUFFIX[] = "_tazro_lk", TRACE_SUFFIX[] = "_tazro_trace",
               START_TREES_SUFFIX[] = "_tazro_trees", BOOT_TREES_SUFFIX[] = "_tazro_boot_trees",
               BOOT_STATS_SUFFIX[] = "_tazro_boot_stats";
constexpr const char* OUTPUT_SUFFIXES[] = {SITE_LK_SUFFIX,    TRACE_SUFFIX,      START_TREES_SUFFIX,
                                           BOOT_TREES_SUFFIX, BOOT_STATS_SUFFIX, BEST_TREE_SUFFIX,
                                           STATS_SUFFIX};

static std::vector<OutputFile> Output_Files(Input* io) {
  const bool boot_files = io->write_boot_files && io->mod->bootstrap > 0;
  const Optimiz* optim = io->mod->optim;
  // A single random start has no list of starts to write, and a run that keeps its topology makes
  // no random starts.
  const bool start_trees = optim->rand_start && optim->n_rand_starts > 1 && optim->est_topology;
  return {
      {SITE_LK_SUFFIX, io->print_site_lnl, io->site_lk_name, io->site_lk_stream},
      {TRACE_SUFFIX, io->print_trace, io->trace_name, io->trace_stream},
      {START_TREES_SUFFIX, start_trees, io->start_trees_name, io->start_trees_stream},
      {BOOT_TREES_SUFFIX, boot_files, io->boot_trees_name, io->boot_trees_stream},
      {BOOT_STATS_SUFFIX, boot_files, io->boot_stats_name, io->boot_stats_stream},
      {BEST_TREE_SUFFIX, true, io->best_tree_name, io->best_tree_stream, io->best_tree_open_mode},
      {STATS_SUFFIX, true, io->stats_name, io->stats_stream, io->stats_open_mode},
  };
}

// The console where it is a file: the answers that the run reads, and the text that it writes.
struct ConsoleFile {
  int descriptor;
  const char *is, *instead;
};
constexpr ConsoleFile CONSOLE_FILES[] = {
    {STDIN_FILENO, "standard input comes from", "take standard input from elsewhere"},
    {STDOUT_FILENO, "standard output goes to", "send standard output elsewhere"},
    {STDERR_FILENO, "standard error goes to", "send standard error elsewhere"},
};

// The console's text would be written into the input, or the input's text be lost with a `>`.
// Answers that are read from it do no harm.
static void Keep_Console_Off_Input(const std::string& name, const char* what) {
  if (!Bar_Console_On(name)) return;
  for (const ConsoleFile& console : CONSOLE_FILES) {
    if (console.descriptor == STDIN_FILENO || !Is_Open_On(console.descriptor, name)) continue;
    Warn_And_Exit(Format("\n. Err: the %s '%s' is the file that %s. Please %s.\n", what,
                         name.c_str(), console.is, console.instead));
  }
}

// An output that is an input, by its name or through a link, would destroy the data while they are
// still needed. Whether an output is still wanted may have changed since it was named (the
// bootstrap writes no site likelihoods), but only those that were named have a name.
static void Protect_Input(const std::string& input, const char* what, const OutputFile& file) {
  std::error_code no_such_file;
  if (std::filesystem::equivalent(input, file.name, no_such_file)) {
    Warn_And_Exit(Format(
        "\n. Err: the %s '%s' is also an output of this run. Please rename it or use a run ID.\n",
        what, input.c_str()));
  }
}

void Protect_Input_File(const Input* io, const std::string& name, const char* what) {
  Keep_Console_Off_Input(name, what);
  // The table hands out the fields for changing them; here they are only read.
  for (const OutputFile& file : Output_Files(const_cast<Input*>(io))) {
    Protect_Input(name, what, file);
  }
}

void Check_Name_Length(const std::string& name, size_t longest) {
  if (name.size() > longest) {
    Warn_And_Exit(Format("\n. The file name'%s' is too long.\n", name.c_str()));
  }
}

static void Open_Input_File(FILE*& stream, std::string& name) {
  Open_Or_Refuse(stream, name, OPEN_READ);
  Check_Name_Length(name, NAME_BUF_LEN - 1);
  // A directory opens without complaint, and then reads as an empty file.
  std::error_code unknown_kind;
  if (std::filesystem::is_directory(name, unknown_kind)) {
    Warn_And_Exit(Format("\n. Err: '%s' is a directory, not a file.\n", name.c_str()));
  }
}

static std::string Name_Beside(const std::string& input, const char* suffix,
                               const std::optional<std::string>& run_id) {
  return input + suffix + (run_id ? "_" + *run_id : "") + ".txt";
}

static std::optional<std::string> Run_Id_Of(const Input* io) {
  return io->has_run_id ? std::optional(io->run_id) : std::nullopt;
}

bool Bar_Console_On_Outputs_Of(const std::string& input, const std::optional<std::string>& run_id) {
  bool barred = false;
  for (const char* suffix : OUTPUT_SUFFIXES) {
    barred = Bar_Console_On(Name_Beside(input, suffix, run_id)) || barred;
  }
  return barred;
}

void Open_Sequence_File(Input* io) {
  Open_Input_File(io->seq_stream, io->input);
  // Nor is the refusal to go to a file that a run of it would write.
  if (Bar_Console_On(io->input)) Bar_Console_On_Outputs_Of(io->input, Run_Id_Of(io));
  Keep_Console_Off_Input(io->input, "sequence file");
}

void Open_User_Tree_File(Input* io) {
  Open_Input_File(io->user_tree_stream, io->inputtree);
  Keep_Console_Off_Input(io->inputtree, "input tree file");
  Make_Rewindable(io->user_tree_stream, io->inputtree);
}

std::string Output_Name(const Input* io, const char* suffix) {
  std::string name = Name_Beside(io->input, suffix, Run_Id_Of(io));
  Check_Name_Length(name, NAME_BUF_LEN - 1);
  return name;
}

void Bar_Console_On_Outputs(Input* io) {
  Unbar_Console();
  if (io->input.empty()) return;  // refused for that
  for (const OutputFile& file : Output_Files(io)) {
    if (file.wanted) Bar_Console_On(Name_Beside(io->input, file.suffix, Run_Id_Of(io)));
  }
}

// An output and the console where that is a file would be written over each other: its text, or
// the answers that the run has still to read. A refusal keeps off every console stream that is an
// output, not only the one that it names.
void Keep_Console_Off_Outputs(Input* io) {
  Bar_Console_On_Outputs(io);
  const std::vector<OutputFile> files = Output_Files(io);
  for (const OutputFile& file : files) {
    if (!file.wanted) continue;
    file.name = Output_Name(io, file.suffix);
    for (const ConsoleFile& console : CONSOLE_FILES) {
      if (!Is_Open_On(console.descriptor, file.name)) continue;
      Warn_And_Exit(Format(
          "\n. Err: the output '%s' of this run is the file that %s. Please %s or use a run ID.\n",
          file.name.c_str(), console.is, console.instead));
    }
  }
}

// Two outputs that are one file would be written over each other.
static void Refuse_Shared_Outputs(const std::vector<OutputFile>& files) {
  for (auto file = files.begin(); file != files.end(); ++file) {
    if (!file->wanted) continue;
    for (auto other = std::next(file); other != files.end(); ++other) {
      if (!other->wanted || !Same_Output(file->name, other->name)) continue;
      Warn_And_Exit(Format(
          "\n. Err: the outputs '%s' and '%s' of this run are one file. Please rename one or use "
          "a run ID.\n",
          file->name.c_str(), other->name.c_str()));
    }
  }
}

void Name_Output_Files(Input* io) {
  Keep_Console_Off_Outputs(io);
  const std::vector<OutputFile> files = Output_Files(io);
  for (const OutputFile& file : files) {
    if (!file.wanted) continue;
    Protect_Input(io->input, "sequence file", file);
    // Appended to, an earlier run's tree file keeps the trees that this run starts from; nothing
    // else belongs among them.
    const bool adds_trees = &file.name == &io->best_tree_name && file.mode == OPEN_APPEND;
    if (io->start_tree_kind == START_TREE_USER && !adds_trees) {
      Protect_Input(io->inputtree, "input tree file", file);
    }
  }
  Refuse_Shared_Outputs(files);
  // The console is none of the files of the run, but the rate matrix file that it may yet be
  // asked for.
  Unbar_Console();
  Release_Console();
}

// Opens each file to append, which creates those that are missing. If one cannot be opened, takes
// the files that this created away again and refuses to go on.
static void Check_Output_Files(const std::vector<OutputFile>& files) {
  std::vector<std::filesystem::path> created;
  for (const OutputFile& file : files) {
    if (!file.wanted) continue;
    std::error_code unknown;
    const bool is_new =
        std::filesystem::status(file.name, unknown).type() == std::filesystem::file_type::not_found;
    file.stream = Openfile(file.name, OPEN_APPEND);
    if (!file.stream) {
      const int reason = errno;
      for (const std::filesystem::path& made : created) std::filesystem::remove(made, unknown);
      errno = reason;
      Refuse_Unopened_File(file.name, OPEN_APPEND);
    }
    // Through a link the file made is the one that the link names.
    if (is_new) created.push_back(std::filesystem::canonical(file.name, unknown));
  }
}

void Open_Output_Files(Input* io) {
  const std::vector<OutputFile> files = Output_Files(io);
  // No file is emptied until all are known to be writable.
  Check_Output_Files(files);
  for (const OutputFile& file : files) {
    if (!file.wanted) continue;
    Open_Or_Refuse(file.stream, file.name, file.mode);
    if (file.mode == OPEN_APPEND) Begin_Own_Line(file.stream, file.name);
  }
}

void Close_Files(Input* io) {
  Close_File(io->seq_stream);
  Close_File(io->user_tree_stream);
  for (const OutputFile& file : Output_Files(io)) Close_File(file.stream);
}
