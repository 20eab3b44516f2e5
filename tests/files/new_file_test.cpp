// A file that must be new: made only where no file has its name, also where another program makes
// one while the new bytes are written, and then nothing is written and nothing left behind. Each
// case runs for unnamed new files and for named ones, which file systems without unnamed files get.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "fault_settings.h"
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
  int toTest[2], toSave[2];
  ASSERT_EQ(::pipe(toTest), 0);
  ASSERT_EQ(::pipe(toSave), 0);
  std::vector<std::string> settings =
      WithFaultLibrary({"KELVORN_WAIT_AT_NAMING=" + std::to_string(toTest[1]) + "," + std::to_string(toSave[0])});
  std::vector<std::string> words = Words(path);
  const pid_t save = ::fork();
  if (save == 0) {
    for (std::string& setting : settings) ::putenv(setting.data());
    std::vector<char*> arguments{const_cast<char*>(SAVE_PROGRAM)};
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ::execv(SAVE_PROGRAM, arguments.data());
    ::_exit(127);
  }
  ::close(toTest[1]);
  ::close(toSave[0]);
  char byte = 0;
  const bool waiting = ::read(toTest[0], &byte, 1) == 1;
  EXPECT_TRUE(waiting) << "the save never reached the naming of its new file";
  if (waiting) {
    folder.Write("x.hif", Pattern(300, 9));
    EXPECT_EQ(::write(toSave[1], &byte, 1), 1);
  }
  ::close(toSave[1]);
  ::close(toTest[0]);
  int status = 0;
  ::waitpid(save, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == nameTaken) << status;
  EXPECT_EQ(TempFolder::Read(path), Pattern(300, 9));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"x.hif"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewFile,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"named"}),
                         [](const auto& info) { return info.param.empty() ? "Unnamed" : "Named"; });

}  // namespace
