#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>

#include "core/base/arena.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/files.h"
#include "core/base/memory.h"
#include "support/console.h"

TEST(Files, BasenameIsTheLastComponent) {
  const std::pair<const char*, const char*> cases[] = {{"dir/sub/file.phy", "file.phy"},
                                                       {"dir/sub/", "sub"},
                                                       {"file", "file"},
                                                       {"///", "/"},
                                                       {"", "."}};
  for (const auto& [path, name] : cases) EXPECT_EQ(Basename(path), name);
}

TEST(Files, AMissingFileIsAskedForNineTimes) {
  std::string name = "missing";
  Type_At_Console("1\n2\n3\n4\n5\n6\n7\n8\n9\n" TAZRO_EXAMPLES "/primates.phy\n");
  Console_Output([&] { EXPECT_EQ(Openfile(name, OPEN_READ), nullptr); });
  EXPECT_EQ(name, "9");

  FILE* stream = nullptr;
  EXPECT_EQ(Console_Output([&] { Open_Or_Refuse(stream, name, OPEN_READ); }),
            "\n. Can't open file '9', enter a new name : ");
  EXPECT_THAT(name, testing::EndsWith("primates.phy"));
  Close_File(stream);
}

// Answers typed on any system read alike: each reader takes its line end whole.
TEST(Console, TakesLfCrAndCrLfForOneLineEnd) {
  for (const char* end : {"\n", "\r", "\r\n"}) {
    const std::string typed[] = {"name", "", "y", "", "yes", "key", ""};
    std::string text;
    for (const std::string& line : typed) text += line + end;
    Type_At_Console(text + "last" + end);
    Console_Output([&] {
      EXPECT_EQ(Getstring_Stdin(""), "name") << end;
      EXPECT_EQ(Getstring_Stdin(""), "") << end;
      EXPECT_EQ(Read_Key("", 'N'), 'Y') << end;
      EXPECT_EQ(Read_Key("", 'N'), 'N') << end;
      EXPECT_EQ(Read_Key(""), 'Y') << end;  // drops only the "e"
      EXPECT_EQ(Getstring_Stdin(""), "s") << end;
      EXPECT_EQ(Read_Character(""), 'k') << end;
      EXPECT_EQ(Getstring_Stdin(""), "ey") << end;
      EXPECT_EQ(Read_Character(""), '\n') << end;
      EXPECT_EQ(Getstring_Stdin(""), "last") << end;
    });
  }
}

// As a program that drives this one types: through a pipe that stays open, the LF of a CR LF
// coming only with the next answer, if at all.
TEST(Console, TakesAnAnswerAtItsCrWithoutWaitingForMore) {
  Type_At_Console("");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  dup2(ends[0], STDIN_FILENO);
  close(ends[0]);
  const auto type = [typing = ends[1]](std::string_view text) {
    ASSERT_EQ(write(typing, text.data(), text.size()), std::ssize(text));
  };
  alarm(10);  // a reader that waits for more would otherwise hang the test
  Console_Output([&] {
    type("name\r");
    EXPECT_EQ(Getstring_Stdin(""), "name");
    type("\ny\r");
    EXPECT_EQ(Read_Key("", 'N'), 'Y');
    type("\n\r");
    EXPECT_EQ(Read_Key("", 'N'), 'N');
    type("\nk\r");
    EXPECT_EQ(Read_Character(""), 'k');
    EXPECT_EQ(Read_Character(""), '\n');
    type("\n\r\n\n");
    EXPECT_EQ(Getstring_Stdin(""), "");
    EXPECT_EQ(Getstring_Stdin(""), "");
    type("\r");
    EXPECT_EQ(Read_Key("", 'N'), 'N');
    type("\r\nkey");
    EXPECT_EQ(Read_Any_Key(), '\r');
    EXPECT_EQ(Read_Any_Key(), 'k');
  });
  alarm(0);
  close(ends[1]);
  EXPECT_FATAL(Type_At_Console("last\r"); Getstring_Stdin("");
               Getstring_Stdin("Next ?"), "the input ended with no answer to \"Next \\?\"");
}

// Unbuffered, standard input is read one character at a time, so that where it stands afterwards
// tells how much the run took.
TEST(Console, TheKeyThatEndsARunIsNotTheLfOfTheLastAnswer) {
  Type_At_Console("y\r\nkey");
  EXPECT_EXIT(
      {
        std::setvbuf(stdin, nullptr, _IONBF, 0);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Read_Key("");
        Warn_And_Exit("");
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(lseek(STDIN_FILENO, 0, SEEK_CUR), 4);
}

// Where both streams of the console are on a file that is kept free of it, the request for the key
// is seen nowhere, and the run ends without waiting for one. Nothing reaches the file either way.
TEST(Console, WaitsForTheKeyOnlyWhereItsRequestIsSeen) {
  const std::string name = testing::TempDir() + "tazro-console";
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both);
    Type_At_Console("key");
    EXPECT_EXIT(
        {
          std::setvbuf(stdin, nullptr, _IONBF, 0);
          FILE* file = std::fopen(name.c_str(), "w");
          dup2(fileno(file), STDOUT_FILENO);
          if (both) dup2(fileno(file), STDERR_FILENO);
          Bar_Console_On(name);
          Warn_And_Exit("\n. Refused.\n");
        },
        testing::ExitedWithCode(1), both ? "^$" : "Refused");
    EXPECT_EQ(lseek(STDIN_FILENO, 0, SEEK_CUR), both ? 0 : 1);
    FILE* file = std::fopen(name.c_str(), "r");
    EXPECT_EQ(std::fgetc(file), EOF);
    std::fclose(file);
  }
  std::remove(name.c_str());
}

TEST(Console, ReadsALineIntoTheTextItIsGiven) {
  Type_At_Console("first\r\nsecond");
  std::string line = "not a question";
  EXPECT_EQ(Console_Output([&] { Getstring_Stdin(line); }), "");
  EXPECT_EQ(line, "first");
  Console_Output([&] { Getstring_Stdin(line); });
  EXPECT_EQ(line, "second");
  EXPECT_FATAL(Getstring_Stdin(line), "the input ended");
}

TEST(Console, RaisesALetterInPlaceAndLeavesAnythingElse) {
  char letters[] = "aZ1?";
  for (char& letter : letters) Uppercase(&letter);
  EXPECT_STREQ(letters, "AZ1?");
}

TEST(Files, AFailedWriteEndsTheRun) {
  if (!Filexists("/dev/full")) GTEST_SKIP();
  EXPECT_FATAL(Tazro_Fprintf(std::fopen("/dev/full", "w"), "x"), "could not be written");
}

TEST(Files, CutBackARegularFileThroughItsStreamAndNothingElse) {
  FILE* file = std::tmpfile();  // which has no name
  Tazro_Fprintf(file, "kept ");
  const long start = Output_End(file);
  Tazro_Fprintf(file, "replaced");
  Cut_Output_Back(file, start);
  Tazro_Fprintf(file, "new");
  EXPECT_EQ(Take_Text(file), "kept new");

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  FILE* pipe = fdopen(ends[1], "w");
  FILE* device = std::fopen("/dev/null", "w");
  for (FILE* stream : {pipe, device, static_cast<FILE*>(nullptr)}) {
    EXPECT_EQ(Output_End(stream), -1);
    Cut_Output_Back(stream, -1);
  }
  Close_File(device);
  Close_File(pipe);
  close(ends[0]);
}

TEST(Memory, GrowsABlockAndRefusesAnImpossibleOne) {
  auto* block = static_cast<int*>(mCalloc(2, sizeof(int)));
  block[0] = 7;
  block = static_cast<int*>(mRealloc(block, 100000, sizeof(int)));
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(block[1], 0);
  Free(block);
  EXPECT_FATAL(mCalloc(SIZE_MAX / 2, 8), "low memory");
}

// Arrays whose sizes are no whole number of cache lines, in a new arena and in one that has no room
// left. Growing at its own pace, the arena would take several times their room.
TEST(Arena, GivesArraysWhoseSizesAreKnownAtOnceJustTheirRoom) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps every array a block of its own";
#endif
  constexpr size_t N_ARRAYS = 1000, COUNT = 37;
  const size_t bytes = N_ARRAYS * Bytes_In_Arena(COUNT, sizeof(uint32_t));
  for (const bool after_another : {false, true}) {
    Arena arena;
    if (after_another) Take_Array<uint32_t>(arena, COUNT);
    const size_t before = arena.total;
    Make_Room(arena, bytes);
    for (size_t array = 0; array < N_ARRAYS; ++array) {
      Take_Array<uint32_t>(arena, COUNT)[COUNT - 1] = 1;
    }
    EXPECT_LT(arena.total - before, bytes + CACHE_LINE) << after_another;
    EXPECT_EQ(arena.stretches.size(), after_another ? 2U : 1U);
  }
}
