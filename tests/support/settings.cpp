/*
 * Turns an option string into a ready set of run records: defaults first, then the options over
 * them as a command line, with files and records released at destruction.
 */
#include "support/settings.h"

#include <iomanip>
#include <sstream>
#include <vector>

#include "core/settings/run_files.h"
#include "run/command_line.h"

Settings::Settings(const std::string& options) : io(Make_Input()), mod(io->mod), optim(mod->optim) {
  Set_Defaults_Input(io);
  Set_Defaults_Model(mod);
  Set_Defaults_Optimiz(optim);

  // The first word takes the program's place in argv.
  std::istringstream line("tazro " + options);
  std::vector<std::string> words;
  for (std::string word; line >> std::quoted(word);) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  Parse_Options(io, static_cast<int>(words.size()), argv.data());
}

Settings::~Settings() {
  Close_Files(io);
  Free_Model(mod);
  Free_Input(io);
}
