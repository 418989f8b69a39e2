#include "core/base/fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/base/console.h"

void Exit(std::string_view message) {
  std::fflush(nullptr);
  Write_Last_Words(stderr, message);
  // All output is flushed, and the records still in use are not leaks: skip the exit handlers.
  std::_Exit(EXIT_FAILURE);
}

void Warn_And_Exit(std::string_view message, const char* ending) {
  Write_Last_Words(stdout, message);
  Write_Last_Words(stdout, "\n. Type any key to exit.");
  Write_Last_Words(stdout, ending);
  // Nobody answers a request that nobody sees; waiting for it would look like a hang.
  if (Console_Is_Seen()) Read_Any_Key();
  Exit("\n");
}

void Exit_On_Write_Failure() {
  const std::string reason = std::strerror(errno);
  Exit("\n. Err: the output could not be written (" + reason + ").\n");
}

std::string Error_Line(ErrorCode code, const char* ending) {
  const std::string module = code.module;
  return "\n. Err in file " + module + " at line " + std::to_string(code.line) + ending;
}

void Internal_Error(ErrorCode code, const char* ending) { Warn_And_Exit(Error_Line(code, ending)); }

void Internal_Exit(ErrorCode code, std::string_view message) {
  Write_Last_Words(stdout, Error_Line(code));
  Exit(message);
}
