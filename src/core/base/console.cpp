#include "core/base/console.h"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <utility>
#include <vector>

#include "core/base/fatal.h"
#include "core/base/files.h"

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

struct HeldText {
  FILE* stream;
  std::string text;
};

static bool holding = false;
static std::vector<HeldText> held;
static bool output_barred = false, error_barred = false;

static bool Is_Console(FILE* stream) { return stream == stdout || stream == stderr; }

// Where text meant for `stream` goes: null for nowhere.
static FILE* Destination(FILE* stream) {
  if (!Is_Console(stream)) return stream;
  const bool output = stream == stdout;
  if (!(output ? output_barred : error_barred)) return stream;
  if (!(output ? error_barred : output_barred)) return output ? stderr : stdout;
  return nullptr;
}

static void Hold(FILE* stream, std::string text) {
  if (text.empty()) return;
  if (!held.empty() && held.back().stream == stream) {
    held.back().text += text;
  } else {
    held.push_back({stream, std::move(text)});
  }
}

static void Write_And_Flush(FILE* stream, const char* format, va_list values) {
  if (Is_Console(stream)) {
    if (holding) return Hold(stream, Format_List(format, values));
    stream = Destination(stream);
    if (!stream) return;
  }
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

void Hold_Console() { holding = true; }

void Release_Console() {
  holding = false;
  for (const HeldText& piece : std::exchange(held, {})) {
    FILE* stream = Destination(piece.stream);
    if (!stream) continue;
    if (std::fwrite(piece.text.data(), 1, piece.text.size(), stream) != piece.text.size() ||
        std::fflush(stream) != 0) {
      Exit_On_Write_Failure();
    }
  }
}

bool Bar_Console_On(const std::string& name) {
  if (name.empty()) return false;
  const bool output = Is_Open_On(STDOUT_FILENO, name);
  const bool error = Is_Open_On(STDERR_FILENO, name);
  output_barred = output_barred || output;
  error_barred = error_barred || error;
  return output || error;
}

bool Is_Barred(int descriptor) {
  return descriptor == STDOUT_FILENO ? output_barred : descriptor == STDERR_FILENO && error_barred;
}

bool Console_Is_Seen() { return !(output_barred && error_barred); }

void Unbar_Console() { output_barred = error_barred = false; }

static void Write_Unchecked(FILE* stream, std::string_view text) {
  if (!stream) return;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(nullptr);
}

void Write_Last_Words(FILE* stream, std::string_view text) {
  // What waits is what the run had said, as Tazro_Printf would have: a failure to write it is
  // reported, and ends the run through here again with nothing left waiting.
  Release_Console();
  Write_Unchecked(Destination(stream), text);
}

// The last line of a question, without the marks that lead and end it.
static std::string_view Words_Of(std::string_view question) {
  question = question.substr(0, question.find_last_not_of(" >:\n") + 1);
  question.remove_prefix(question.find_last_of('\n') + 1);
  question.remove_prefix(std::min(question.find_first_not_of(". "), question.size()));
  return question;
}

// Where a question waits for the user, the end of the input would otherwise end the run
// unexplained.
[[noreturn]] static void Exit_At_End_Of_Input(std::string_view question) {
  const std::string words(Words_Of(question));
  Exit(Format("\n. Err: the input ended with no answer to \"%s\".\n", words.c_str()));
}

// A line ends with LF, CR or both, so that answers kept in a file made on any system read alike.
// A CR ends the line at once: a program that types its answers, and waits for the next question,
// may send no more. The LF of a CR LF comes first in the next read, which drops it.
static bool lf_may_follow = false;

static int Next_Character() {
  if (holding) Release_Console();
  int character = std::getchar();
  if (lf_may_follow && character == '\n') character = std::getchar();
  lf_may_follow = false;
  return character;
}

static bool Ends_Line(int character) {
  lf_may_follow = character == '\r';
  return character == '\n' || character == '\r';
}

std::string Getstring_Stdin(std::string_view question) {
  Tazro_Printf("%.*s", static_cast<int>(question.size()), question.data());
  int character = Next_Character();
  if (character == EOF) Exit_At_End_Of_Input(question);
  std::string line;
  for (; character != EOF && !Ends_Line(character); character = Next_Character()) {
    line += static_cast<char>(character);
  }
  return line;
}

char Read_Character(std::string_view question) {
  Tazro_Printf("%.*s", static_cast<int>(question.size()), question.data());
  const int character = Next_Character();
  if (character == EOF) Exit_At_End_Of_Input(question);
  return Ends_Line(character) ? '\n' : static_cast<char>(character);
}

char Read_Key(std::string_view question, char by_default) {
  const char key = Read_Character(question);
  if (key == '\n') return by_default;
  Ends_Line(Next_Character());  // the character after the answer goes, and all of a line end
  return Uppercase(key);
}

int Read_Any_Key() {
  const int key = Next_Character();
  Ends_Line(key);
  return key;
}

char Uppercase(char character) {
  const bool lower_case = character >= 'a' && character <= 'z';
  return lower_case ? static_cast<char>(character - 'a' + 'A') : character;
}
