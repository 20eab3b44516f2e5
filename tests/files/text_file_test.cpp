// Text files are read whole, so nothing but a regular file of a bounded size is read, and no failure
// reaches the user as anything but the file's own message.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/regular_file.h"
#include "files/text_file.h"
#include "support/data_limit.h"
#include "support/deadline.h"
#include "support/error_text.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

// A FIFO would block its reader until a writer came, a device can feed it for ever; the reads run in
// a child process that is killed after five seconds, so that a read that blocks fails the test.
TEST(TextFiles, AnythingButARegularFileIsRefusedAtOnce) {
  TempFolder folder;
  const std::string help = folder.File("Help.txt");
  for (const bool fifo : {true, false}) {
    if (fifo) {
      ASSERT_EQ(::mkfifo(help.c_str(), 0666), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", help);
    }
    EXPECT_EQ(RunWithin(
                  5, [&] { return ErrorOf([&] { ReadTextFile(help); }) == "Cannot open file " + help; }, folder.Path()),
              0)
        << (fifo ? "a FIFO" : "/dev/zero") << " (3: the read blocked and was killed)";
    std::filesystem::remove(help);
  }
}

TEST(TextFiles, AFileOfMoreThan64MiBIsRefused) {
  TempFolder folder;
  ASSERT_EQ(LargestFileRead, std::size_t{64} << 20);
  EXPECT_EQ(ReadTextFile(folder.WriteSparse("largest.txt", LargestFileRead)).size(), LargestFileRead);
  const std::string tooLarge = folder.WriteSparse("Data.txt", LargestFileRead + 1);
  EXPECT_EQ(ErrorOf([&] { ReadTextFile(tooLarge); }), "Cannot open file " + tooLarge);
}

// Under a limit on data, reading a large text runs out of memory.
TEST(TextFiles, RunningOutOfMemoryIsReportedAsTheFileThatCannotBeOpened) {
  if (allocationsEndTheProcess) {
    GTEST_SKIP() << "the sanitizer's allocator ends the process instead of failing an allocation";
  }
  if (DataSize() == 0) GTEST_SKIP() << "without /proc the data limit cannot be set above what is in use";
  TempFolder folder;
  const std::string help = folder.WriteSparse("Help.txt", 48 << 20);
  EXPECT_EQ(RunInChild(
                [&] {
                  const rlim_t bytes = DataSize() + (std::uint64_t{32} << 20);
                  const rlimit limit{bytes, bytes};
                  return ::setrlimit(RLIMIT_DATA, &limit) == 0 &&
                         ErrorOf([&] { ReadTextFile(help); }) == "Cannot open file " + help;
                },
                false, folder.Path()),
            0);
}

}  // namespace
