// The options that say what is read and written. Each applies its value, or refuses it.
#pragma once

#include <string>

#include "core/settings/input.h"

// These two also open their file.
void Option_Input(Input* io, const std::string& value);
void Option_Input_Tree(Input* io, const std::string& value);

void Option_Multiple(Input* io, const std::string& value);
void Option_Run_Id(Input* io, const std::string& value);
void Option_Append(Input* io, const std::string& value);
