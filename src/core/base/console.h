// Formatted output that is never left in a buffer, and lines typed at the console.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The text that printf would write.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Write to standard output or to `stream`, and flush. A write that fails (a full disk) ends the
// program, so callers have nothing to check. Gather a long table with Format and write it in
// pieces.
[[gnu::format(printf, 1, 2)]] void Tazro_Printf(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void Tazro_Fprintf(FILE* stream, const char* format, ...);

// The readers below take a line end of any kind (LF, CR or CR LF) for one. A CR ends the answer
// at once, without waiting for what follows it; the next read of any of them drops an LF that
// comes first, as the rest of that line end. Read standard input only through them, so that no
// question takes that LF for its answer.

// Prints `question`, then reads the next line of standard input, whole and without its line end.
// When the input has run out, ends the program with status 1, naming the question left unanswered.
std::string Getstring_Stdin(std::string_view question);

// The same into `line`, asking nothing. A question held in a string is passed as a string_view.
inline void Getstring_Stdin(std::string& line) { line = Getstring_Stdin(std::string_view()); }

// As Getstring_Stdin, for a single character. A line end is read as '\n'.
char Read_Character(std::string_view question);

// As Read_Character, for a one-character answer. Unless the answer is a bare line end, it also
// drops the one character that follows, and all of a line end that this begins. It gives the
// answer in upper case, and `by_default` for a bare line end.
char Read_Key(std::string_view question, char by_default = '\n');

// Reads the one character that a request for any key waits for, or gives EOF at the end of the
// input.
int Read_Any_Key();

[[nodiscard]] char Uppercase(char character);

// The same in place.
inline void Uppercase(char* character) { *character = Uppercase(*character); }
