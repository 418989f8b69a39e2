// Running the real program, as a user would.
#pragma once

#include <map>
#include <string>
#include <vector>

// Contents by file name. A name may hold folders, and one that ends in "/" is an empty folder.
using Files = std::map<std::string, std::string>;

struct Outcome {
  int status = 0;         // as the shell gives it: above 128 after a signal
  std::string console;    // standard output and standard error, as they came
  Files files;            // every file in the folder afterwards, the given ones included
  Files links;            // every symbolic link in the folder afterwards, with the name it holds
  double peak_bytes = 0;  // the most memory that the program held at once; 0 where not measured
};

// Runs the program in a fresh folder that holds `files`, with `typed` as its standard input.
// `arguments` are split and unquoted by the shell. The shell command `prepare` runs in the folder
// first, to make what `files` cannot hold, such as links. The console is the file ../console, but
// where the shell redirections `redirection` send it, from within the folder: ">>x" sends standard
// output to x and leaves standard error there.
Outcome Run_Program(const std::string& arguments, const Files& files = {},
                    const std::string& typed = "", const std::string& prepare = "",
                    const std::string& redirection = "");

// The files of the folder as `prepare` leaves it, with `typed` made ready as Run_Program makes it:
// what a run that is refused before it touches anything must leave behind.
Files Prepared_Files(const Files& files, const std::string& prepare, const std::string& typed = "");

// For a run that was refused: checks that it ended with status 1, that its console said `said`, or
// nothing where `said` is null, and that the file `into` still begins with what `before` held.
// Returns what the run added to that file.
std::string Gain_Of_Refused_Run(const Outcome& run, const Files& before, const std::string& into,
                                const char* said);

// One turn of a dialogue: once `question` is on the console, `answer` is typed.
struct Turn {
  std::string question;
  std::string answer;
};

struct Dialogue {
  Outcome outcome;
  std::vector<Files> files_at_questions;  // the files of the folder as each question came
};

// As Run_Program, but standard input is a pipe that is held open, as a program that drives this one
// holds it: each answer is typed only once its question is on the console, and the input ends after
// the last turn. A question that is not there within ten seconds, or a program that has not ended
// within two minutes after the last turn, fails the test and ends the program.
Dialogue Run_Dialogue(const std::string& arguments, const Files& files,
                      const std::vector<Turn>& turns, const std::string& prepare = "");

// The contents of a file in examples/.
std::string Example(const std::string& name);

// The number after the first `label` in `text`. Fails the test when the label is missing.
double Number_After(const std::string& label, const std::string& text);
