// What `kelvorn` answers before it shows a window: its options and a wrong command line, on a
// terminal with no display at all.

#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

TEST(EditorCommandLine, OptionsAnswerAndAWrongCommandLineIsAUsageErrorWithoutADisplay) {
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
      {{"--help-all"}, 2, "", "kelvorn: Unknown option 'help-all'."},
      {{"--help"}, 0, "--game-files <DIR>", ""},
      {{"--game-files"}, 2, "", "kelvorn: Missing value after '--game-files'."},
  };
  // Nothing that names a display or one of Qt's platforms: the program may not ask for either.
  const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  const TempFolder folder;
  for (const Case& c : cases) {
    const ProgramRun run = RunProgram(KELVORN, c.arguments, folder.Path(), noDisplay);
    const std::string shown = c.arguments.front();
    EXPECT_EQ(run.status, c.status) << shown;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << shown << ": " << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << shown << ": " << run.err;
  }
}

}  // namespace
