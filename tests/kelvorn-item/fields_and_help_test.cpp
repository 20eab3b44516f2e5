#include "item_tool_fixture.h"

using namespace kelvorn;

namespace {

class FieldsAndHelp : public ItemTool {};

TEST_F(FieldsAndHelp, FieldsListsTheFieldTable) {
  const ProgramRun run = Run({"fields"});
  ASSERT_EQ(run.status, 0);
  std::string expected;
  for (const RecordField& field : RecordFields()) {
    expected += std::string(field.name) + std::string(18 - field.name.size(), ' ');
    for (const auto& offset : {field.hifOffset, field.itmOffset}) {
      const std::string text = offset ? std::to_string(*offset) : "-";
      expected += std::string(4 - text.size(), ' ') + text;
    }
    expected += (field.size < 10 ? "  " : " ") + std::to_string(field.size) + "\n";
  }
  EXPECT_EQ(run.out, expected);
}

TEST_F(FieldsAndHelp, EveryCommandHasItsHelp) {
  for (const std::string command : {"show", "card", "get", "set", "apply", "convert", "diff", "check", "fields"}) {
    const ProgramRun run = Run({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.out.find("Usage: kelvorn-item " + command), run.out.find("Usage:")) << run.out;
    EXPECT_NE(run.out.find("Usage:"), std::string::npos) << command;
    // "help COMMAND" as most tools take it.
    const ProgramRun help = Run({"help", command});
    EXPECT_EQ(help.status, 0) << command;
    EXPECT_EQ(help.out, run.out) << command;
  }
  EXPECT_EQ(Run({"help"}).out, Run({"--help"}).out);
  Expect({
      {{}, 2, "", "kelvorn-item: A subcommand is required\nRun with --help for more information.\n"},
      {{"paint"},
       2,
       "",
       "kelvorn-item: 'paint' is not a command; the commands are show, card, get, set, apply, convert, diff, check, "
       "fields, picture, pictures, new, rebuild, bases, affixes, uniques, spells, oils\nRun with --help for more information.\n"},
      {{"--version"}, 0, "kelvorn-item 1.5\n", ""},
  });
}

}  // namespace
