/*
 * Holds the program's printed help to its other sources of truth: the fields command to the
 * RecordFields table, and the command list to the error for an unknown command, to each command's
 * own help and to the manual page. The commands are read out of the --help text first and then
 * walked, so a new command is covered without being added to the walk.
 */
#include <fstream>
#include <iterator>
#include <sstream>

#include "item_tool_fixture.h"

using namespace kelvorn;

namespace {

class FieldsAndHelp : public ItemTool {};

TEST_F(FieldsAndHelp, FieldsListsTheFieldTable) {
  const ProgramRun run = Run({"fields"});
  ASSERT_EQ(run.status, 0);
  std::string expected;
  for (const RecordField& field : RecordFields()) {
    // Names are padded to 18 columns. A longer name would make the unsigned subtraction wrap, so
    // 18 is the limit here.
    expected += std::string(field.name) + std::string(18 - field.name.size(), ' ');
    // The HIF offset comes before the ITM one, each right-aligned in four columns, with a dash
    // where the format lacks the field.
    for (const auto& offset : {field.hifOffset, field.itmOffset}) {
      const std::string text = offset ? std::to_string(*offset) : "-";
      expected += std::string(4 - text.size(), ' ') + text;
    }
    // Sizes fill three columns: 4 becomes two blanks and the digit, 64 one blank and two digits.
    expected += (field.size < 10 ? "  " : " ") + std::to_string(field.size);
    expected += (field.alias.empty() ? "" : " " + std::string(field.alias)) + "\n";
  }
  EXPECT_EQ(run.out, expected);
}

// The commands the program's own help lists under "Subcommands:", so that a new one is walked too.
std::vector<std::string> DeclaredCommands(const std::string& help) {
  std::vector<std::string> commands;
  const std::size_t list = help.find("\nSubcommands:\n");
  if (list == std::string::npos) return commands;
  // 14 is the length of the searched heading with both its line breaks, so reading starts at the
  // first command's line.
  std::istringstream lines(help.substr(list + 14));
  // The list ends at the first line that is not indented by two blanks.
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
    commands.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return commands;
}

TEST_F(FieldsAndHelp, EveryCommandHasItsHelp) {
  const ProgramRun help = Run({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> commands = DeclaredCommands(help.out);
  std::string listed;
  for (const std::string& command : commands) listed += (listed.empty() ? "" : ", ") + command;
  // The error must list the same commands in the same order as the help. An empty list from
  // DeclaredCommands would fail here too, so the loops below cannot pass by having nothing to
  // walk.
  EXPECT_NE(Run({"paint"}).err.find("the commands are " + listed + "\n"), std::string::npos) << listed;
  for (const std::string& command : commands) {
    const ProgramRun run = Run({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    // The first usage line must be this command's own. If neither text were found, both searches
    // would return npos and compare equal, which the next check rules out.
    EXPECT_EQ(run.out.find("Usage: kelvorn-item " + command + " "), run.out.find("Usage:")) << run.out;
    EXPECT_NE(run.out.find("Usage:"), std::string::npos) << command;
    // "help COMMAND" as most tools take it.
    const ProgramRun help = Run({"help", command});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.out, run.out) << command;
  }
  // The manual page's synopsis has every command with each option its help lists.
  std::ifstream page(KELVORN_ITEM_MAN_PAGE);
  const std::string manual((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  // Options mentioned only in the later description do not count.
  const std::string synopsis = manual.substr(0, manual.find(".SH DESCRIPTION"));
  for (const std::string& command : commands) {
    // The line break after the name keeps "hero" from matching "heroes" and "picture" from
    // matching "pictures".
    const std::size_t at = synopsis.find(".B kelvorn-item " + command + "\n");
    ASSERT_NE(at, std::string::npos) << command;
    const std::string lines = synopsis.substr(at, synopsis.find(".br", at) - at);
    // The options' lines of its help start with their names: "  -o,--output OUT".
    std::istringstream help(Run({command, "--help"}).out);
    for (std::string line; std::getline(help, line);) {
      if (line.rfind("  -", 0) != 0) continue;
      // For "  -o,--output OUT" this takes "-o,--output", which is split at the comma; the short
      // name is then skipped.
      std::istringstream names(line.substr(2, line.find(' ', 2) - 2));
      for (std::string name; std::getline(names, name, ',');) {
        if (name.rfind("--", 0) != 0 || name == "--help") continue;
        std::string roff;
        // The page writes each hyphen with a backslash, so --output is searched for as \-\-output.
        for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        // Requiring a line end or a closing bracket after the name keeps an option from being
        // found inside a longer one.
        const bool listed =
            lines.find(roff + "\n") != std::string::npos || lines.find(roff + " ]") != std::string::npos;
        EXPECT_TRUE(listed) << command << " " << name;
      }
    }
  }
  EXPECT_EQ(Run({"help"}).out, Run({"--help"}).out);
  // Here the command list is spelled out, so adding, removing or reordering commands means
  // changing this text as well.
  Expect({
      {{}, 2, "", "kelvorn-item: A subcommand is required\nRun with --help for more information.\n"},
      {{"paint"},
       2,
       "",
       "kelvorn-item: 'paint' is not a command; the commands are show, card, get, set, apply, convert, diff, check, "
       "fields, picture, pictures, new, rebuild, bases, affixes, uniques, spells, oils, heroes, hero, take, put\n"
       "Run with --help for more information.\n"},
      {{"--version"}, 0, "kelvorn-item 1.5\n", ""},
  });
}

}  // namespace
