// Opening and closing files.
#pragma once

#include <cstdio>
#include <string>

enum OpenMode { OPEN_READ, OPEN_WRITE, OPEN_APPEND };

// The open stream, or null. A file that cannot be read is asked for again at the console, for ten
// attempts in all, and `name` becomes the last name tried.
FILE* Openfile(std::string& name, OpenMode mode);

// As Openfile into `stream`, whose earlier file is then closed. Refuses to go on without the file.
void Open_Or_Refuse(FILE*& stream, std::string& name, OpenMode mode);

// Refuses to go on without the file `name`, which could not be opened in `mode` for the reason that
// errno gives.
[[noreturn]] void Refuse_Unopened_File(const std::string& name, OpenMode mode);

// Closes `stream` if it is open, and clears it. Ends the program when the close fails.
void Close_File(FILE*& stream);

// Needs a stream open for writing, or null. Flushes it and gives its end, where the next text
// written to it will begin: a position to cut it back to later. -1 for a null stream, and for one
// that is not a regular file (a device or a pipe), which cannot be cut back. Ends the program when
// the stream cannot be flushed.
long Output_End(FILE* stream);

// Needs `stream` open for appending to the file `name`. When that is a regular file that does not
// end with a line end, writes one, so that what is appended begins a line of its own. What cannot
// be read back, a pipe, a device or a file that may be written but not read, goes on where it
// stands.
void Begin_Own_Line(FILE* stream, const std::string& name);

// Takes out of the output `stream` all from `position` on, so that the next text written to it
// begins there. The stream must be open for writing, not appending. Does nothing when `position` is
// negative. Ends the program when that fails.
void Cut_Output_Back(FILE* stream, long position);

// True when `name` is a named pipe, or leads to one through links, as the name that a shell gives
// to the output of a command does. Looks at the file without opening it: opening a pipe waits for a
// writer, and what is read from it is gone.
bool Is_Pipe(const std::string& name);

// True when `stream`, an open stream, has a position, so that it can be rewound and read again. A
// pipe or a terminal has none.
bool Can_Rewind(FILE* stream);

// Needs an open input stream, whose file is called `name`. When it cannot be rewound, reads all
// that is left in it into a temporary file, closes it, and puts the copy in its place, at its
// start. The copy goes where TMPDIR says, or else to /tmp, and vanishes when it is closed. Refuses
// to go on when the input cannot be read or the copy cannot be made.
void Make_Rewindable(FILE*& stream, const std::string& name);

// True when writing to `first` and to `second` would write into one regular file: one that both
// lead to through links, or, where there is none yet, the one that both would create. A device or
// a pipe that both lead to is no file to be written over.
bool Same_Output(const std::string& first, const std::string& second);

// True when the open `descriptor` is on the regular file that writing to `name` would write into.
bool Is_Open_On(int descriptor, const std::string& name);

// True when the file can be opened for reading, or is a pipe.
bool Filexists(const std::string& name);

// The last component of a path; "." for an empty one and "/" for one of slashes only.
std::string Basename(std::string path);
