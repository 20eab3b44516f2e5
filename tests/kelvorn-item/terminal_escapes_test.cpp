// Every text output keeps a file's control characters from the terminal: an escape sequence in an
// item's name or in a file's name is printed as "\xHH", and a line break cannot split a line.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "items/encodings.h"
#include "item_tool_fixture.h"
#include "support/field_text_cases.h"
#include "support/terminal_run.h"

using namespace kelvorn;

namespace {

// A name that would retitle the window, clear the screen, ring the bell and break a line, with a
// C1 control and an "É" after it.
const std::string evilName = "\x1B]0;owned\x07\x1B[2J\n\x9D\xC9";
const std::string evilShown = "\\x1b]0;owned\\x07\\x1b[2J\\x0a\\x9d\u00C9";
// A file's name with an escape sequence and a byte that is no UTF-8.
const std::string evilFile = "x\x1B[31m\xFF.hif";
const std::string evilFileShown = "x\\x1b[31m\\xff.hif";

class TerminalEscapes : public ItemTool {
 protected:
  void SetUp() override {
    WriteItem("evil.hif", ItemFormat::Hif,
              [](RecordView& record) { record.SetNameField(FieldId::Name, StoreName(evilName)); });
    WriteItem("plain.hif", ItemFormat::Hif);
    WriteItem(evilFile, ItemFormat::Hif);
    folder.Write("long" + evilFile, std::vector<std::uint8_t>(401));
  }

  // Where the output holds a control character other than the line ends: the terminal would act on it.
  static std::size_t RawControl(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F ||
          (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) {
        return i;
      }
    }
    return std::string::npos;
  }
};

TEST_F(TerminalEscapes, NoControlCharacterOfAFileReachesTheTerminal) {
  const std::vector<std::vector<std::string>> commands = {
      {"show", "evil.hif", evilFile},
      {"show", "--json", "evil.hif", evilFile},
      {"show", "--tsv", "evil.hif", evilFile},
      {"get", "evil.hif", "Name", "Price"},
      {"diff", "evil.hif", "plain.hif"},
      {"diff", evilFile, "evil.hif"},
      {"set", "--dry-run", "plain.hif", "Name=\x1B[2J\n"},
      {"check", "long" + evilFile},
      {"card", "missing\x1B]0;x\x07.hif"},
      {"get", "plain.hif", "Name\x1B[2J"},
  };
  const bool terminal = PseudoTerminalsAvailable();
  for (const auto& arguments : commands) {
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(RawControl(run.out + run.err), std::string::npos) << arguments[0] << ": " << run.out << run.err;
    if (!terminal) continue;
    const TerminalRun shown = RunProgramOnTerminal(KELVORN_ITEM, arguments, folder.Path());
    EXPECT_EQ(RawControl(shown.shown), std::string::npos) << arguments[0] << ": " << shown.shown;
    // The terminal has both streams, in the order they were written.
    EXPECT_NE(shown.shown.find(run.out), std::string::npos) << arguments[0];
    EXPECT_NE(shown.shown.find(run.err), std::string::npos) << arguments[0];
  }
  if (!terminal)
    GTEST_SKIP() << "no pseudo-terminal can be opened here (/dev/pts); the output was checked through files";
}

TEST_F(TerminalEscapes, EachFieldKeepsItsLineAndEachFileItsName) {
  Expect({
      {{"get", "evil.hif", "Name", "Price"}, 0, evilShown + "\n0\n", ""},
      {{"show", "--tsv", "--fields", "Name,Price", "evil.hif", evilFile},
       0,
       "evil.hif\t" + evilShown + "\t0\n" + evilFileShown + "\t\t0\n",
       ""},
      {{"set", "--dry-run", "plain.hif", "Name=N\x1B"},
       0,
       "Name:  -> N\\x1b (" + HexOf(NameBytesOf("")) + " -> " + HexOf(NameBytesOf("N\x1B")) + ")\n",
       ""},
      {{"check", "long" + evilFile}, 1, "long" + evilFileShown + ": the file holds 401 bytes; a save writes 400\n", ""},
      {{"get", "missing\x1B]0;x\x07.hif", "Price"}, 1, "", "kelvorn-item: missing\\x1b]0;x\\x07.hif: File not found\n"},
  });
  // A line naming the file, and one for each field of the layout: all but ItmOnly28.
  const ProgramRun show = Run({"show", "evil.hif"});
  EXPECT_EQ(std::count(show.out.begin(), show.out.end(), '\n'), static_cast<long>(FieldCount)) << show.out;
  EXPECT_NE(show.out.find("  " + evilShown + "\n"), std::string::npos) << show.out;
}

// JSON keeps every text exact, and a name that is not UTF-8 can still be told from its bytes.
TEST_F(TerminalEscapes, JsonIsExact) {
  const ProgramRun run = Run({"show", "--json", "--fields", "Name", "evil.hif", evilFile});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto items = nlohmann::ordered_json::parse(run.out);
  EXPECT_EQ(items[0]["fields"]["Name"]["text"], "\x1B]0;owned\x07\x1B[2J\n\u009D\u00C9");
  EXPECT_FALSE(items[0].contains("fileRaw"));
  EXPECT_EQ(items[1]["file"], "x\x1B[31m\uFFFD.hif");
  EXPECT_EQ(items[1]["fileRaw"], HexOf(evilFile));
  std::vector<std::string> keys;
  for (const auto& [key, value] : items[1].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"file", "fileRaw", "format", "record", "fields"}));
}

}  // namespace
