/*
 * Checks how catalogue text is split into lines, how Data.txt is loaded into the global Catalogue,
 * and how marker lines are found in it. LoadCatalogue takes no path, so the tests first enter a
 * temporary folder, and its failures are expected to carry one message whatever the cause. Reads
 * that might block, or that need a memory limit, run in a child process. ScanSectionMarks works on
 * whatever Catalogue holds, so the lines must be in place before it is called.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/data_limit.h"
#include "support/deadline.h"
#include "support/error_text.h"
#include "support/temp_folder.h"
#include "catalogue/catalogue.h"
#include "files/regular_file.h"
#include "files/user_error.h"

using namespace kelvorn;

namespace {

using Lines = std::vector<std::string>;

// CR LF is one break, a lone CR or LF is one too, so "\r\r\n" makes two. A break at the end opens
// no further line. A NUL ends the text, and its case gives the length 7 because a std::string made
// from the bare literal would stop at the NUL.
TEST(CatalogueText, SplitsAtEveryKindOfLineBreak) {
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\rb\rc\nd\ne\r\rf", {"a", "b", "c", "d", "e", "", "f"}},
      {"\n", {""}},
      {std::string("a\nb\0c\nd", 7), {"a", "b"}},
      {"\x80\x9D\xFF\n", {"\x80\x9D\xFF"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitCatalogueText(text), lines) << text;
}

class CatalogueFile : public ::testing::Test {
 protected:
  void TearDown() override {
    Catalogue.clear();
    // Clearing the catalogue is not enough: a scan leaves the mark of an absent marker as it was,
    // so old line numbers would reach the next test.
    SectionMarks = {};
  }
  TempFolder folder;
};

TEST_F(CatalogueFile, LoadsDataTxtFromTheCurrentFolder) {
  folder.WriteText("Data.txt", "-- heading\r\n00 - None\r\n");
  const InFolder inside(folder.Path());
  LoadCatalogue();
  EXPECT_EQ(Catalogue, (Lines{"-- heading", "00 - None"}));
}

TEST_F(CatalogueFile, AMissingCatalogueIsReportedAndLeavesItEmpty) {
  // Lines from an earlier load must not survive a failed one.
  Catalogue = {"left over"};
  const InFolder inside(folder.Path());
  try {
    LoadCatalogue();
    ADD_FAILURE() << "no error";
  } catch (const UserError& error) {
    EXPECT_STREQ(error.what(), "Cannot open file Data.txt");
  }
  EXPECT_TRUE(Catalogue.empty());
  EXPECT_THROW(ReadCatalogueFile(folder.Path()), UserError);  // a folder is not a catalogue
}

// A FIFO would block its reader until a writer came, a device can feed it for ever; the reads run in
// a child process that is killed after five seconds, so that a read that blocks fails the test.
TEST_F(CatalogueFile, AnythingButARegularFileIsRefusedAtOnce) {
  const std::string path = folder.File("Data.txt");
  for (const bool fifo : {true, false}) {
    if (fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", path);
    }
    EXPECT_EQ(RunWithin(
                  5, [] { return ErrorOf(LoadCatalogue) == "Cannot open file Data.txt"; }, folder.Path()),
              0)
        << (fifo ? "a FIFO" : "/dev/zero") << " (3: the read blocked and was killed)";
    // Both rounds use the same path, and neither mkfifo nor create_symlink replaces an existing
    // name. Removing the symlink leaves /dev/zero alone.
    std::filesystem::remove(path);
  }
}

TEST_F(CatalogueFile, ACatalogueOfMoreThan64MiBIsRefused) {
  folder.WriteSparse("Data.txt", LargestFileRead + 1);
  const InFolder inside(folder.Path());
  EXPECT_EQ(ErrorOf(LoadCatalogue), "Cannot open file Data.txt");
  EXPECT_TRUE(Catalogue.empty());
}

// Under a limit on data, splitting a catalogue of millions of empty lines runs out of memory.
TEST_F(CatalogueFile, RunningOutOfMemoryIsReportedAsTheFileThatCannotBeOpened) {
  if (allocationsEndTheProcess) {
    GTEST_SKIP() << "the sanitizer's allocator ends the process instead of failing an allocation";
  }
  if (DataSize() == 0) GTEST_SKIP() << "without /proc the data limit cannot be set above what is in use";
  // The file is 8 MiB, far below the size limit, but it splits into 8,388,608 strings. Even at 24
  // bytes each they need 192 MiB, well over the 32 MiB left below.
  folder.WriteText("Data.txt", std::string(std::size_t{8} << 20, '\n'));
  EXPECT_EQ(RunInChild(
                [&] {
                  // The limit is counted from what the child already uses. It lowers the hard
                  // limit too, which an unprivileged process cannot raise again, so it must not be
                  // set in the test process.
                  const rlim_t bytes = DataSize() + (std::uint64_t{32} << 20);
                  const rlimit limit{bytes, bytes};
                  return ::setrlimit(RLIMIT_DATA, &limit) == 0 &&
                         ErrorOf(LoadCatalogue) == "Cannot open file Data.txt" && Catalogue.empty();
                },
                false, folder.Path()),
            0);
}

// Lines count from 0 and a marker counts only as a line's first character: "%" stands at 0 and 3,
// so 3 is kept.
TEST_F(CatalogueFile, MarkerScanKeepsTheLastLineOfEachMarker) {
  Catalogue = {"% one", "# two", "x", "% three", "$", "*", "&", "#", "-- & not at the start"};
  ScanSectionMarks();
  EXPECT_EQ(SectionMarks.percent, 3);
  EXPECT_EQ(SectionMarks.hash, 7);
  EXPECT_EQ(SectionMarks.dollar, 4);
  EXPECT_EQ(SectionMarks.star, 5);
  EXPECT_EQ(SectionMarks.ampersand, 6);

  // A marker that no line carries keeps its previous line.
  Catalogue = {"-- nothing", "% four", "", "x"};
  ScanSectionMarks();
  // The last match of this scan wins even though 1 is lower than the earlier 3.
  EXPECT_EQ(SectionMarks.percent, 1);
  EXPECT_EQ(SectionMarks.hash, 7);
  EXPECT_EQ(SectionMarks.ampersand, 6);
}

}  // namespace
