// The catalogue and the help are read whole, so nothing but a regular file of a bounded size is
// read, and no failure reaches the user as anything but the file's own message.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/deadline.h"
#include "support/error_text.h"
#include "support/temp_folder.h"
#include "catalogue/catalogue.h"
#include "files/regular_file.h"
#include "files/text_file.h"

using namespace kelvorn;

namespace {

class TextFiles : public ::testing::Test {
 protected:
  void TearDown() override { Catalogue.clear(); }

  // A file of `size` bytes that takes no room on disk.
  std::string Sparse(const std::string& name, std::uint64_t size) const {
    std::filesystem::resize_file(folder.WriteText(name, ""), size);
    return folder.File(name);
  }

  TempFolder folder;
};

// A FIFO would block its reader until a writer came, a device can feed it for ever; the reads run in
// a child process that is killed after five seconds, so that a read that blocks fails the test.
TEST_F(TextFiles, AnythingButARegularFileIsRefusedAtOnce) {
  const std::string help = folder.File("Help.txt");
  const std::function<std::string()> readers[] = {
      [] { return ErrorOf(LoadCatalogue); },
      [&] { return ErrorOf([&] { ReadTextFile(help); }); },
  };
  const std::string names[] = {"Data.txt", "Help.txt"};
  const std::string errors[] = {"Cannot open file Data.txt", "Cannot open file " + help};
  for (int file = 0; file < 2; ++file) {
    for (const bool fifo : {true, false}) {
      const std::string path = folder.File(names[file]);
      if (fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
      } else {
        std::filesystem::create_symlink("/dev/zero", path);
      }
      EXPECT_EQ(RunWithin(5, [&] { return readers[file]() == errors[file]; }, folder.Path()), 0)
          << names[file] << (fifo ? " as a FIFO" : " as /dev/zero") << " (3: the read blocked and was killed)";
      std::filesystem::remove(path);
    }
  }
}

TEST_F(TextFiles, AFileOfMoreThan64MiBIsRefused) {
  ASSERT_EQ(LargestFileRead, std::size_t{64} << 20);
  EXPECT_EQ(ReadTextFile(Sparse("largest.txt", LargestFileRead)).size(), LargestFileRead);
  const std::string tooLarge = Sparse("Data.txt", LargestFileRead + 1);
  EXPECT_EQ(ErrorOf([&] { ReadTextFile(tooLarge); }), "Cannot open file " + tooLarge);
  const InFolder inside(folder.Path());
  EXPECT_EQ(ErrorOf(LoadCatalogue), "Cannot open file Data.txt");
  EXPECT_TRUE(Catalogue.empty());
}

// How much of this process's address space is data now, or 0 when /proc cannot tell.
std::uint64_t DataSize() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmData:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

// Under a limit on data, reading a large help text and splitting a catalogue of millions of empty
// lines both run out of memory.
TEST_F(TextFiles, RunningOutOfMemoryIsReportedAsTheFileThatCannotBeOpened) {
  if (sanitized) GTEST_SKIP() << "the sanitizer's allocator ends the process instead of failing an allocation";
  if (DataSize() == 0) GTEST_SKIP() << "without /proc the data limit cannot be set above what is in use";
  const std::string help = Sparse("Help.txt", 48 << 20);
  folder.WriteText("Data.txt", std::string(std::size_t{8} << 20, '\n'));
  EXPECT_EQ(RunInChild(
                [&] {
                  const rlim_t bytes = DataSize() + (std::uint64_t{32} << 20);
                  const rlimit limit{bytes, bytes};
                  return ::setrlimit(RLIMIT_DATA, &limit) == 0 &&
                         ErrorOf([&] { ReadTextFile(help); }) == "Cannot open file " + help &&
                         ErrorOf(LoadCatalogue) == "Cannot open file Data.txt" && Catalogue.empty();
                },
                false, folder.Path()),
            0);
}

}  // namespace
