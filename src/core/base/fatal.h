// The ways in which a run ends early. All of them exit with status 1. What they write goes first
// after what the console holds, and keeps off a console stream that is barred (console.h).
#pragma once

#include <string>
#include <string_view>

// Writes `message` to standard error.
[[noreturn]] void Exit(std::string_view message);

// Writes `message` to standard output, then waits for a key (or the end of the input), unless
// the console is seen nowhere (console.h). This is how bad input and bad options are refused.
// `ending` follows the request for the key.
[[noreturn]] void Warn_And_Exit(std::string_view message, const char* ending = "\n");

// Reports the write or close that has just failed, with the reason left in errno.
[[noreturn]] void Exit_On_Write_Failure();

// Names a failed consistency check in a bug report. The two parts are stable identifiers: they do
// not follow the names or the lines of the source files.
struct ErrorCode {
  const char* module;
  int line;
};

// The line "Err in file ... at line ...", followed by `ending`.
std::string Error_Line(ErrorCode code, const char* ending = "\n");

// Prints the error line and ends through Warn_And_Exit. Valid input never gets here.
[[noreturn]] void Internal_Error(ErrorCode code, const char* ending = "\n");

// Prints the error line and ends at once, through Exit with `message`.
[[noreturn]] void Internal_Exit(ErrorCode code, std::string_view message = "");
