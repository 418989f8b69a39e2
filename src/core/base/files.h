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

// Closes `stream` if it is open, and clears it. Ends the program when the close fails.
void Close_File(FILE*& stream);

// The end of an output file, where the next text written to it will begin.
long Output_End(FILE* stream);

// Takes out of the output file `name`, open as `stream`, all from `position` on, and writes on from
// there. Ends the program when that fails.
void Cut_Output_Back(FILE* stream, const std::string& name, long position);

bool Is_Pipe(const std::string& name);
bool Can_Rewind(FILE* stream);

// Replaces an input that cannot be rewound by a temporary copy of all that is left in it.
void Make_Rewindable(FILE*& stream);

// True when the file can be opened for reading, or is a pipe.
bool Filexists(const std::string& name);

// The last component of a path; "." for an empty one and "/" for one of slashes only.
std::string Basename(std::string path);
