// A file that must be new: made only where no file has its name, also where another program makes
// one while the new bytes are written, and then nothing is written and nothing left behind. Each
// case runs for unnamed new files and for named ones, which file systems without unnamed files get.

#include <gtest/gtest.h>

#include <algorithm>

#include "fault_settings.h"
#include "held_save.h"
#include "support/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

constexpr int nameTaken = 3;  // save_program's exit status for a name that is taken

class NewFile : public ::testing::TestWithParam<std::vector<std::string>> {
 protected:
  // save_program's words for a new file of this kind.
  std::vector<std::string> Words(const std::string& path) const {
    std::vector<std::string> words{path, "2", "new"};
    words.insert(words.end(), GetParam().begin(), GetParam().end());
    return words;
  }

  TempFolder folder;
};

TEST_P(NewFile, IsMadeWhereTheNameIsFreeAndNotWhereItIsTaken) {
  const std::string free = folder.File("new.hif");
  EXPECT_EQ(RunProgram(SAVE_PROGRAM, Words(free), folder.Path(), WithFaultLibrary({})).status, 0);
  EXPECT_EQ(TempFolder::Read(free), Pattern(400, 2));

  const std::string taken = folder.Write("old.hif", Pattern(500, 1));
  EXPECT_EQ(RunProgram(SAVE_PROGRAM, Words(taken), folder.Path(), WithFaultLibrary({})).status, nameTaken);
  EXPECT_EQ(TempFolder::Read(taken), Pattern(500, 1));
  std::vector<std::string> names = folder.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"new.hif", "old.hif"}));
}

// The save is held still just before its new file takes the name, while the test makes a file of
// that name: the test's file stays as the test wrote it.
TEST_P(NewFile, IsNotWrittenOverAFileMadeMeanwhile) {
  const std::string path = folder.File("x.hif");
  HeldSave save(SAVE_PROGRAM, "KELVORN_WAIT_AT_NAMING", Words(path));
  const bool waiting = save.Reached();
  EXPECT_TRUE(waiting) << "the save never reached the naming of its new file";
  if (waiting) folder.Write("x.hif", Pattern(300, 9));
  EXPECT_EQ(save.Release(), nameTaken);
  EXPECT_EQ(TempFolder::Read(path), Pattern(300, 9));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"x.hif"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewFile,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"named"}),
                         [](const auto& info) { return info.param.empty() ? "Unnamed" : "Named"; });

}  // namespace
