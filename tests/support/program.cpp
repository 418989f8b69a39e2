#include "support/program.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using std::filesystem::path;

static std::string Read_File(const path& name) {
  std::ifstream stream(name);
  EXPECT_TRUE(stream) << name;
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

static void Write_File(const path& name, const std::string& text) {
  create_directories(name.parent_path());
  if (name.has_filename()) std::ofstream(name) << text;
}

static Files Files_In(const path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Read_File(entry);
  }
  return files;
}

static Files Links_In(const path& folder) {
  Files links;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_symlink()) links[entry.path().lexically_relative(folder)] = read_symlink(entry);
  }
  return links;
}

// A fresh folder in which the program is to run, holding `files`.
static path Make_Folder(const Files& files) {
  std::string pattern = testing::TempDir() + "tazro-XXXXXX";
  const path root = mkdtemp(pattern.data());
  const path folder = root / "run";
  create_directory(folder);
  for (const auto& [name, text] : files) Write_File(folder / name, text);
  return folder;
}

// `launch` leads the program's name, as "exec " does for a program that is to take the shell's
// place.
static std::string Command(const path& folder, const std::string& prepare,
                           const std::string& arguments, const std::string& launch = "") {
  return "cd '" + folder.string() + "' && " + (prepare.empty() ? "" : prepare + " && ") + launch +
         "'" TAZRO_PROGRAM "' " + arguments;
}

// Runs `command` in the shell, as std::system does, and gives its status. `peak_bytes` becomes the
// largest resident set of the shell and of all that it ran.
static int Run_Shell(const std::string& command, double& peak_bytes) {
  const pid_t shell = fork();
  if (shell == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage = {};
  pid_t ended = -1;
  do {
    ended = wait4(shell, &status, 0, &usage);
  } while (ended < 0 && errno == EINTR);
  EXPECT_EQ(ended, shell);
  peak_bytes = static_cast<double>(usage.ru_maxrss) * 1024;
  return status;
}

// Takes away the folder of a run that has ended with the shell's `status`.
static Outcome Finish(const path& folder, int status, const std::string& console,
                      double peak_bytes = 0) {
  Outcome outcome{status, console, Files_In(folder), Links_In(folder), peak_bytes};
  remove_all(folder.parent_path());
  // A sanitizer ends the program with the same status as a refusal.
  for (const char* mark : {"Sanitizer", "runtime error:"}) {
    EXPECT_EQ(outcome.console.find(mark), std::string::npos) << outcome.console;
  }
  return outcome;
}

Outcome Run_Program(const std::string& arguments, const Files& files, const std::string& typed,
                    const std::string& prepare, const std::string& redirection) {
  const path folder = Make_Folder(files);
  const path root = folder.parent_path();
  Write_File(root / "typed", typed);
  // The closing `exit` keeps the shell alive to report a signal as a status.
  const std::string command = Command(folder, prepare, arguments) + " <../typed >../console 2>&1 " +
                              redirection + "; exit $?";
  double peak_bytes = 0;
  const int status = Run_Shell(command, peak_bytes);
  return Finish(folder, WEXITSTATUS(status), Read_File(root / "console"), peak_bytes);
}

// One argument shows the usage text, and reads and touches nothing.
Files Prepared_Files(const Files& files, const std::string& prepare, const std::string& typed) {
  return Run_Program("-h", files, typed, prepare).files;
}

std::string Gain_Of_Refused_Run(const Outcome& run, const Files& before, const std::string& into,
                                const char* said) {
  EXPECT_EQ(run.status, 1);
  if (said) {
    EXPECT_NE(run.console.find(said), std::string::npos) << run.console;
  } else {
    EXPECT_EQ(run.console, "");
  }
  const std::string& now = run.files.at(into);
  const auto held = before.find(into);
  const std::string was = held == before.end() ? "" : held->second;  // the shell may make it
  EXPECT_EQ(now.substr(0, was.size()), was) << into << " lost what it held";
  return now.substr(std::min(now.size(), was.size()));
}

namespace {

enum class Reading { DONE, ENDED, TIMED_OUT };

// A program that runs with pipes for its console.
struct Running {
  pid_t id;
  int input;   // what it reads
  int output;  // what it writes, on standard output and standard error alike
  std::string console;
};

}  // namespace

// Runs `command` in a shell of its own process group, which can then be ended as a whole.
static Running Start(const std::string& command) {
  int input[2], output[2];
  EXPECT_EQ(pipe(input), 0);
  EXPECT_EQ(pipe(output), 0);
  const pid_t id = fork();
  if (id == 0) {
    setpgid(0, 0);
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    for (int end : {input[0], input[1], output[0], output[1]}) close(end);
    signal(SIGPIPE, SIG_DFL);  // which the tests ignore
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  return {id, input[1], output[0], ""};
}

// Reads the console until `done` holds, the console ends, or the time is up.
template <typename Done>
static Reading Read_Console(Running& program, Done done, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready = {.fd = program.output, .events = POLLIN, .revents = 0};
    const int count = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return Reading::TIMED_OUT;
    char buffer[4096];
    const ssize_t size = read(program.output, buffer, sizeof buffer);
    if (size <= 0) return Reading::ENDED;
    program.console.append(buffer, size);
  }
  return Reading::DONE;
}

static void Type(const Running& program, const std::string& text) {
  EXPECT_EQ(write(program.input, text.data(), text.size()), std::ssize(text)) << program.console;
}

// The status as a shell gives it, once the program has ended.
static int Wait_For_End(Running& program) {
  int status = 0;
  waitpid(program.id, &status, 0);
  close(program.output);
  kill(-program.id, SIGKILL);  // whatever `prepare` left running in the background
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

Dialogue Run_Dialogue(const std::string& arguments, const Files& files,
                      const std::vector<Turn>& turns, const std::string& prepare) {
  using std::chrono::seconds;
  const path folder = Make_Folder(files);
  // An answer typed to a program that has ended must fail the test, not end it.
  const auto pipe_signal = signal(SIGPIPE, SIG_IGN);
  Running program = Start(Command(folder, prepare, arguments, "exec "));
  Dialogue dialogue;
  size_t read_to = 0;
  bool answered = true;
  for (const Turn& turn : turns) {
    const std::string& question = turn.question;
    const auto asked = [&] { return program.console.find(question, read_to) != std::string::npos; };
    answered = Read_Console(program, asked, seconds(10)) == Reading::DONE;
    if (!answered) {
      ADD_FAILURE() << "no question \"" << question << "\" came; the console holds:\n"
                    << program.console;
      break;
    }
    read_to = program.console.find(question, read_to) + question.size();
    dialogue.files_at_questions.push_back(Files_In(folder));
    Type(program, turn.answer);
  }
  close(program.input);
  if (answered && Read_Console(
                      program, [] { return false; }, seconds(120)) != Reading::ENDED) {
    ADD_FAILURE() << "the program did not end; the console holds:\n" << program.console;
    answered = false;
  }
  if (!answered) kill(-program.id, SIGKILL);
  const int status = Wait_For_End(program);
  signal(SIGPIPE, pipe_signal);
  dialogue.outcome = Finish(folder, status, program.console);
  return dialogue;
}

std::string Example(const std::string& name) { return Read_File(path(TAZRO_EXAMPLES) / name); }

double Number_After(const std::string& label, const std::string& text) {
  const size_t place = text.find(label);
  if (place != std::string::npos) return std::strtod(&text[place + label.size()], nullptr);
  ADD_FAILURE() << "no \"" << label << "\" in:\n" << text;
  return NAN;
}
