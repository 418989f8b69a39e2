// The settings of a run, for as long as a test needs them.
#pragma once

#include <string>

#include "core/settings/input.h"

struct Settings {
  // The defaults, changed by `options`. These are split at blanks; double quotes join words.
  // No output file is opened.
  explicit Settings(const std::string& options = "");
  Settings(const Settings&) = delete;
  ~Settings();

  Input* io;
  Model* mod;
  Optimiz* optim;
};
