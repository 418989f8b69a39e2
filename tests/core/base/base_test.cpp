#include <gmock/gmock.h>

#include <cstdint>

#include "core/base/console.h"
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

TEST(Files, AFailedWriteEndsTheRun) {
  if (!Filexists("/dev/full")) GTEST_SKIP();
  EXPECT_FATAL(Tazro_Fprintf(std::fopen("/dev/full", "w"), "x"), "could not be written");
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
