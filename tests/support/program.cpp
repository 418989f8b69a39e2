#include "support/program.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using std::filesystem::path;

static std::string Read_File(const path& name) {
  std::ifstream stream(name);
  EXPECT_TRUE(stream) << name;
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

static void Write_File(const path& name, const std::string& text) {
  create_directories(name.parent_path());
  if (name.has_filename()) std::ofstream(name) << text;
}

static Files Files_In(const path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Read_File(entry);
  }
  return files;
}

Outcome Run_Program(const std::string& arguments, const Files& files, const std::string& typed,
                    const std::string& prepare) {
  std::string pattern = testing::TempDir() + "tazro-XXXXXX";
  const path root = mkdtemp(pattern.data());
  const path folder = root / "run";
  create_directory(folder);
  for (const auto& [name, text] : files) Write_File(folder / name, text);
  Write_File(root / "typed", typed);

  // The closing `exit` keeps the shell alive to report a signal as a status.
  const std::string command = "cd '" + folder.string() + "' && " +
                              (prepare.empty() ? "" : prepare + " && ") + "'" TAZRO_PROGRAM "' " +
                              arguments + " <../typed >../console 2>&1; exit $?";
  const int status = std::system(command.c_str());
  Outcome outcome{WEXITSTATUS(status), Read_File(root / "console"), Files_In(folder)};
  remove_all(root);
  // A sanitizer ends the program with the same status as a refusal.
  for (const char* mark : {"Sanitizer", "runtime error:"}) {
    EXPECT_EQ(outcome.console.find(mark), std::string::npos) << outcome.console;
  }
  return outcome;
}

std::string Example(const std::string& name) { return Read_File(path(TAZRO_EXAMPLES) / name); }

double Number_After(const std::string& label, const std::string& text) {
  const size_t place = text.find(label);
  if (place != std::string::npos) return std::strtod(&text[place + label.size()], nullptr);
  ADD_FAILURE() << "no \"" << label << "\" in:\n" << text;
  return NAN;
}
