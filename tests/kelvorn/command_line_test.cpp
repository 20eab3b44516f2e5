// What `kelvorn` answers before it shows a window: its options and a wrong command line.

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

TEST(EditorCommandLine, OptionsAnswerAndAWrongCommandLineIsAUsageError) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;  // a part of what it prints on standard output
    std::string err;  // a part of what it prints on standard error
  };
  const Case cases[] = {
      {{"--version"}, 0, "kelvorn 1.5\n", ""},
      {{"--help"}, 0, "[FILE]", ""},
      {{"a.hif", "b.hif"}, 2, "", "kelvorn: one item file at most"},
      {{"--bogus"}, 2, "", "kelvorn: Unknown option 'bogus'."},
      {{"--help"}, 0, "--game-files <DIR>", ""},
      {{"--game-files"}, 2, "", "kelvorn: Missing value after '--game-files'."},
  };
  const TempFolder folder;
  for (const Case& c : cases) {
    const ProgramRun run = RunProgram(KELVORN, c.arguments, folder.Path());
    const std::string shown = c.arguments.front();
    EXPECT_EQ(run.status, c.status) << shown;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << shown << ": " << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << shown << ": " << run.err;
  }
}

}  // namespace
