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

// Standard output or standard error may be a file that the run reads or writes, and a run learns
// its files only as it reads its settings. Till then it holds what it has to say; and where a
// console stream is on one of them, it keeps off that stream.

// From here on, what is written to standard output and standard error waits, in the order written,
// until Release_Console, or until standard input is read: a question is to be seen before its
// answer is typed.
void Hold_Console();

// Writes out what waits, as Tazro_Printf would have, and stops holding.
void Release_Console();

// Keeps text off each console stream that is on the file `name`, by its device and inode, through
// links also: what is meant for standard output goes to standard error, and the other way round,
// or nowhere when both are barred. A device or a pipe is never barred. True when standard output
// or standard error is on the file. Standard input is only read, and is never barred.
bool Bar_Console_On(const std::string& name);

// True when standard output (STDOUT_FILENO) or standard error (STDERR_FILENO) is barred.
bool Is_Barred(int descriptor);

// False when both streams are barred, so that what the console is to show goes nowhere: a request
// for a key is then not seen, and the key is not to be waited for.
bool Console_Is_Seen();

// Lets text go to every console stream again, once none is on a file of the run.
void Unbar_Console();

// For the last words of a run that ends (fatal.h): writes what waits, as Release_Console does,
// then `text`, which is meant for standard output or standard error, as Tazro_Fprintf would,
// barring included. Allocates nothing, and checks nothing of `text`, since the failure that ends
// the run may be of either kind.
void Write_Last_Words(FILE* stream, std::string_view text);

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
