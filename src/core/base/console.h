// Formatted output that is never left in a buffer, and lines typed at the console.
#pragma once

#include <cstdio>
#include <string>

// The text that printf would write.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Write to standard output or to `stream`, and flush. A write that fails (a full disk) ends the
// program, so callers have nothing to check. Gather a long table with Format and write it in
// pieces.
[[gnu::format(printf, 1, 2)]] void Tazro_Printf(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void Tazro_Fprintf(FILE* stream, const char* format, ...);

// The next line of standard input, whole and without its line end.
// Ends the program with status 1 when the input has run out.
std::string Getstring_Stdin();

char Uppercase(char character);
