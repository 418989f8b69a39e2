// The options that describe the substitution model. Each applies its value, or refuses it.
#pragma once

#include <string>

#include "core/settings/input.h"

// Takes a name, or the six characters of a custom model. An unknown name is ignored.
void Option_Model(Input* io, const std::string& value);

void Option_Datatype(Input* io, const std::string& value);

// What these two do depends on the model and the data type chosen so far.
void Option_Frequencies(Input* io, const std::string& value);
void Option_Ts_Tv(Input* io, const std::string& value);

void Option_Pinv(Input* io, const std::string& value);
void Option_Alpha(Input* io, const std::string& value);
void Option_Classes(Input* io, const std::string& value);
void Option_Branch_Classes(Input* io, const std::string& value);
