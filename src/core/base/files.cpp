#include "core/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"

constexpr int READ_ATTEMPTS = 10;
constexpr int LINKS_FOLLOWED = 40;  // as many as the system follows

FILE* Openfile(std::string& name, OpenMode mode) {
  if (mode == OPEN_WRITE) return std::fopen(name.c_str(), "w");
  if (mode == OPEN_APPEND) return std::fopen(name.c_str(), "a");
  for (int attempt = 1;; ++attempt) {
    FILE* stream = std::fopen(name.c_str(), "r");
    if (stream || attempt == READ_ATTEMPTS) return stream;
    name = Getstring_Stdin(Format("\n. Can't open file '%s', enter a new name : ", name.c_str()));
  }
}

void Open_Or_Refuse(FILE*& stream, std::string& name, OpenMode mode) {
  FILE* opened = Openfile(name, mode);
  if (!opened) Refuse_Unopened_File(name, mode);
  Close_File(stream);
  stream = opened;
}

void Refuse_Unopened_File(const std::string& name, OpenMode mode) {
  Warn_And_Exit(Format("\n. Err: the file '%s' could not be %s (%s).\n", name.c_str(),
                       mode == OPEN_READ ? "opened" : "created", std::strerror(errno)));
}

void Close_File(FILE*& stream) {
  if (stream && std::fclose(std::exchange(stream, nullptr)) != 0) Exit_On_Write_Failure();
}

static bool Is_Regular_File(FILE* stream) {
  struct stat status = {};
  return fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

long Output_End(FILE* stream) {
  if (!stream || !Is_Regular_File(stream)) return -1;
  if (std::fflush(stream) != 0 || std::fseek(stream, 0, SEEK_END) != 0) Exit_On_Write_Failure();
  return std::ftell(stream);
}

// A stream open for appending cannot be read, so the last byte is read through the name, from the
// file that the stream is on.
static bool Ends_Without_Line_End(const std::string& name, const struct stat& appended) {
  const int reader = open(name.c_str(), O_RDONLY | O_NONBLOCK);  // a pipe would wait for a writer
  if (reader < 0) return false;  // a file that may be written but not read
  struct stat status = {};
  char last = '\n';
  const bool same_file = fstat(reader, &status) == 0 && status.st_dev == appended.st_dev &&
                         status.st_ino == appended.st_ino;
  const bool open_line = same_file && pread(reader, &last, 1, appended.st_size - 1) == 1 &&
                         last != '\n' && last != '\r';
  close(reader);
  return open_line;
}

void Begin_Own_Line(FILE* stream, const std::string& name) {
  struct stat appended = {};
  if (fstat(fileno(stream), &appended) != 0 || !S_ISREG(appended.st_mode)) return;
  if (appended.st_size > 0 && Ends_Without_Line_End(name, appended)) Tazro_Fprintf(stream, "\n");
}

// Through the stream, not by name: the name may since lead to another file, or to none.
void Cut_Output_Back(FILE* stream, long position) {
  if (position < 0) return;
  if (std::fflush(stream) != 0 || ftruncate(fileno(stream), position) != 0 ||
      std::fseek(stream, position, SEEK_SET) != 0) {
    Exit_On_Write_Failure();
  }
}

bool Is_Pipe(const std::string& name) {
  std::error_code no_such_file;
  return std::filesystem::is_fifo(name, no_such_file);
}

bool Can_Rewind(FILE* stream) { return std::ftell(stream) >= 0; }

// A file in `folder` that goes when it is closed.
static FILE* Temporary_File(const std::string& folder) {
  std::string name = folder + "/tazro-XXXXXX";
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) return nullptr;
  unlink(name.c_str());
  FILE* file = fdopen(descriptor, "w+");
  if (!file) close(descriptor);
  return file;
}

void Make_Rewindable(FILE*& stream, const std::string& name) {
  if (Can_Rewind(stream)) return;
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string folder = tmpdir && *tmpdir ? tmpdir : "/tmp";
  FILE* copy = Temporary_File(folder);
  bool copied = copy != nullptr;
  for (int character = std::getc(stream); copied && character != EOF;
       character = std::getc(stream)) {
    copied = std::putc(character, copy) != EOF;
  }
  if (std::ferror(stream)) {
    Warn_And_Exit(Format("\n. Err: the input file '%s' could not be read\n", name.c_str()));
  }
  if (!copied || std::fflush(copy) != 0 || std::fseek(copy, 0, SEEK_SET) != 0) {
    Warn_And_Exit(
        Format("\n. Err: '%s' is a pipe, and could not be copied to a temporary file in "
               "'%s' (%s). Please set TMPDIR to a folder with room.\n",
               name.c_str(), folder.c_str(), std::strerror(errno)));
  }
  Close_File(stream);
  stream = copy;
}

// A regular file, by its device and inode; or one still to be made, by its path.
struct WrittenFile {
  dev_t device = 0;
  ino_t inode = 0;
  std::filesystem::path to_be_made;
  bool operator==(const WrittenFile&) const = default;
};

static std::optional<WrittenFile> Regular_File(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return WrittenFile{.device = status.st_dev, .inode = status.st_ino, .to_be_made = {}};
}

// What writing to `name` writes into. A link that leads nowhere yet leads to the file that writing
// through it creates, which another name may lead to as well.
static std::optional<WrittenFile> Written_File(const std::string& name) {
  struct stat status = {};
  if (stat(name.c_str(), &status) == 0) return Regular_File(status);
  if (errno != ENOENT) return std::nullopt;  // a loop of links, or a folder that cannot be read
  std::error_code unreadable;
  std::filesystem::path path = name;
  for (int link = 0; std::filesystem::is_symlink(path, unreadable); ++link) {
    if (link == LINKS_FOLLOWED) return std::nullopt;  // the links have changed since stat
    const std::filesystem::path target = std::filesystem::read_symlink(path, unreadable);
    if (unreadable) return std::nullopt;
    path = path.parent_path() / target;  // which is the target when it is absolute
  }
  // weakly_canonical resolves only the part of a path that exists, which of a relative name may be
  // none.
  path = std::filesystem::weakly_canonical(std::filesystem::absolute(path, unreadable), unreadable);
  if (unreadable) return std::nullopt;
  return WrittenFile{.to_be_made = path};
}

bool Same_Output(const std::string& first, const std::string& second) {
  const std::optional<WrittenFile> file = Written_File(first);
  return file && file == Written_File(second);
}

bool Is_Open_On(int descriptor, const std::string& name) {
  struct stat status = {};
  if (fstat(descriptor, &status) != 0) return false;
  const std::optional<WrittenFile> file = Regular_File(status);
  return file && file == Written_File(name);
}

bool Filexists(const std::string& name) {
  if (Is_Pipe(name)) return true;  // opening and closing it would lose what it holds
  FILE* stream = std::fopen(name.c_str(), "r");
  if (!stream) return false;
  std::fclose(stream);
  return true;
}

std::string Basename(std::string path) {
  if (path.empty()) return ".";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (path == "/") return path;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
