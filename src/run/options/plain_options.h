// Options that only fill one field of the Input, the Model or the Optimiz record.
#pragma once

#include <optional>
#include <string>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/numbers.h"
#include "core/settings/input.h"

// The three overloads differ in the record that the member pointer belongs to, and that type alone
// picks the path from the Input. Callers therefore name just the field.
template <typename T>
T& Setting(Input* io, T Input::*field) {
  return io->*field;
}

template <typename T>
T& Setting(Input* io, T Model::*field) {
  return io->mod->*field;
}

template <typename T>
T& Setting(Input* io, T Optimiz::*field) {
  return io->mod->optim->*field;
}

template <typename T>
T Number_Or_Refuse(std::optional<T> number, const std::string& text) {
  if (!number) Warn_And_Exit(Format("\n. The number '%s' is out of range.\n", text.c_str()));
  return *number;
}

// The field and the constant are template arguments, so each instance has the same signature as
// the other option functions. The option's text is not looked at.
template <auto FIELD, auto CONSTANT>
void Store(Input* io, const std::string&) {
  Setting(io, FIELD) = CONSTANT;
}

template <auto FIELD>
void Store_Integer(Input* io, const std::string& value) {
  Setting(io, FIELD) = Number_Or_Refuse(Parse_Integer(value), value);
}

template <auto FIELD>
void Store_Real(Input* io, const std::string& value) {
  Setting(io, FIELD) = Number_Or_Refuse(Parse_Real(value), value);
}

// Accepts an option and its value without any effect.
inline void Ignore(Input*, const std::string&) {}
