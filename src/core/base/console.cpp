#include "core/base/console.h"

#include <cstdarg>

#include "core/base/fatal.h"

static std::string Format_List(const char* format, va_list values) {
  va_list again;
  va_copy(again, values);
  const int length = std::vsnprintf(nullptr, 0, format, again);
  va_end(again);
  if (length < 0) Exit_On_Write_Failure();
  std::string text(length, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, values);
  return text;
}

static void Write_And_Flush(FILE* stream, const char* format, va_list values) {
  if (std::vfprintf(stream, format, values) < 0 || std::fflush(stream) != 0) {
    Exit_On_Write_Failure();
  }
}

std::string Format(const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::string text = Format_List(format, values);
  va_end(values);
  return text;
}

void Tazro_Printf(const char* format, ...) {
  va_list values;
  va_start(values, format);
  Write_And_Flush(stdout, format, values);
  va_end(values);
}

void Tazro_Fprintf(FILE* stream, const char* format, ...) {
  va_list values;
  va_start(values, format);
  Write_And_Flush(stream, format, values);
  va_end(values);
}

std::string Getstring_Stdin() {
  int character = std::getchar();
  if (character == EOF) Exit("");
  std::string line;
  for (; character != EOF && character != '\n'; character = std::getchar()) {
    line += static_cast<char>(character);
  }
  return line;
}

char Uppercase(char character) {
  const bool lower_case = character >= 'a' && character <= 'z';
  return lower_case ? static_cast<char>(character - 'a' + 'A') : character;
}
