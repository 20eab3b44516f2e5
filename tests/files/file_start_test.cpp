// Reading the start of a file: only a regular file is opened, and only with read access.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/file_start.h"
#include "support/deadline.h"
#include "support/error_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

using namespace kelvorn;

namespace {

TEST(FileStart, IsTheFirstBytesOrReadBeyondEndOfFile) {
  TempFolder folder;
  EXPECT_EQ(ReadFileStart(folder.Write("long.hif", Pattern(401, 3)), 400), PatternText(400, 3));
  EXPECT_EQ(ReadFileStart(folder.Write("exact.hif", Pattern(400, 9)), 400), PatternText(400, 9));
  for (const std::size_t size : {399, 0}) {
    const std::string path = folder.Write("short.hif", Pattern(size, 5));
    EXPECT_EQ(ErrorOf([&] { ReadFileStart(path, 400); }), "Read beyond end of file") << size;
  }
}

// A FIFO would block its reader until a writer came, a device can feed it for ever; the reads run
// in a child process that is killed after five seconds, so that a read that blocks fails the test.
TEST(FileStart, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnce) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("pipe.hif").c_str(), 0666), 0);
  std::filesystem::create_symlink("/dev/zero", folder.File("zero.hif"));
  std::filesystem::create_symlink("pipe.hif", folder.File("to-pipe.hif"));
  for (const char* name : {"pipe.hif", "zero.hif", "to-pipe.hif", "/dev/null"}) {
    EXPECT_EQ(RunWithin(
                  5, [&] { return ErrorOf([&] { ReadFileStart(name, 400); }) == "File access denied"; }, folder.Path()),
              0)
        << name << " (3: the read blocked and was killed)";
  }
}

TEST(FileStart, ReadingNeedsOnlyReadAccess) {
  TempFolder folder;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
  ::chmod(folder.Write("cd.hif", Pattern(400, 2)).c_str(), 0444);
  ::chmod(folder.Write("locked.hif", Pattern(400, 4)).c_str(), 0200);

  EXPECT_EQ(RunUnprivileged(folder.Path(),
                            [&] {
                              return ReadFileStart("cd.hif", 400) == PatternText(400, 2) &&
                                     ErrorOf([&] { ReadFileStart("locked.hif", 400); }) == "File access denied";
                            }),
            0);
}

}  // namespace
