/*
 * Runs the show command on item files and checks its three forms: aligned text, JSON and
 * tab-separated values. The fixture writes a catalogue and one item of each format, and the tests
 * compare what is printed for them with fixed lines or with the parsed JSON. Codes in an item are
 * looked up in the catalogue, so several tests remove, shorten or rename it to see which entries
 * are lost and what the exit status becomes. Others cover failing files, memory use and an item on
 * standard input.
 */
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

#include "items/encodings.h"
#include "item_tool_fixture.h"
#include "support/shaped_catalogue.h"

using namespace kelvorn;

namespace {

// Puts a catalogue and two items into the folder before each test. The values of a.hif are chosen
// for how they are shown: accents, a negative number, and codes with and without a catalogue
// entry. b.itm sets the one field that a HIF item lacks.
class Show : public ItemTool {
 protected:
  void SetUp() override {
    std::vector<std::string> lines = ShapedCatalogue(55, 89, 16, 110);
    // The same byte, 0x8C, is Œ in Windows-1252 and Ś in Windows-1250, so an entry read with the
    // wrong code page shows the wrong letter.
    lines[12] = "02 - \x8C";                    // a class, shown through Windows-1252
    lines[334 + 1 + 55 + 1 + 5] = "05 - \x8C";  // a prefix, shown through Windows-1250
    folder.WriteText("Data.txt", CatalogueText(lines));
    WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) {
      record.SetNameField(FieldId::Name, StoreName("\xC9p\xE9"
                                                   "e"));
      // 7 is none of Normal, Magic and Unique, so the field has bytes but no text.
      record.SetByte(FieldId::Quality, 7);
      record.SetWord(FieldId::ItemType, 3);
      record.SetByte(FieldId::ItemClass, 2);
      record.SetByte(FieldId::Prefix, 5);
      // A code without an entry in the catalogue: its text is F0 and its entry is null in JSON.
      record.SetWord(FieldId::Graphic, 0xF0);
      // Mana is held in 64ths: -320 is stored as c0 fe ff ff and shown as -5.
      record.SetWord(FieldId::Mana, -5 * 64);
    });
    WriteItem("b.itm", ItemFormat::Itm, [](RecordView& record) { record.SetWord(FieldId::ItmOnly28, 7); });
  }
};

// Keeps empty lines, so that positions match the output. Text after the last line end is dropped,
// so a missing final newline shows as one line too few.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST_F(Show, EachFieldOnALineWithOffsetSizeBytesTextAndEntry) {
  const ProgramRun run = Run({"show", "a.hif", "b.itm"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = Lines(run.out);
  // Each format lacks one of the FieldCount fields, so an item takes a heading and FieldCount - 1
  // lines; the last 1 is the blank line between the items. That puts the blank line at FieldCount
  // and the heading of b.itm at FieldCount + 1.
  ASSERT_EQ(lines.size(), 2 + 2 * (FieldCount - 1) + 1);
  EXPECT_EQ(lines[0], "a.hif: HIF item");
  // The 64 bytes of Name make 128 hexadecimal digits: 8 for the four letters, then 120 zeros.
  const std::string expected[] = {
      "Name                89 64  c970e965" + std::string(120, '0') + "  \u00C9p\u00E9e",
      "Quality             88  1  07",
      "ItemType            36  4  03000000  03  03 - $3",
      "ItemClass          218  1  02        02  02 - \u0152",
      "Prefix             360  1  05        05  05 - \u015A",
      "Graphic            220  4  f0000000  F0",
      "Mana               312  4  c0feffff  -5",
  };
  for (const std::string& line : expected) {
    // The search ends with the last line of a.hif, so that a line of b.itm cannot stand in for a
    // missing one.
    EXPECT_NE(std::find(lines.begin(), lines.begin() + FieldCount, line), lines.begin() + FieldCount) << line;
  }
  EXPECT_EQ(lines[FieldCount], "");
  EXPECT_EQ(lines[FieldCount + 1], "b.itm: ITM item");
  EXPECT_EQ(lines[FieldCount + 2 + 7], "ItmOnly28           28  4  07000000  7");
}

TEST_F(Show, JsonHoldsEveryFieldOfTheLayoutInOrder) {
  const ProgramRun run = Run({"show", "--json", "a.hif", "b.itm"});
  ASSERT_EQ(run.status, 0) << run.err;
  // ordered_json keeps the keys in the order of the text; plain json would sort them and hide a
  // wrong order.
  const auto items = nlohmann::ordered_json::parse(run.out);
  ASSERT_EQ(items.size(), 2u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ItemFormat format = i == 0 ? ItemFormat::Hif : ItemFormat::Itm;
    EXPECT_EQ(items[i]["file"], i == 0 ? "a.hif" : "b.itm");
    EXPECT_EQ(items[i]["format"], i == 0 ? "HIF" : "ITM");
    std::vector<std::string> names;
    for (const auto& [name, value] : items[i]["fields"].items()) {
      names.push_back(name);
      // The key is there for a field with a catalogue list even when the code has no entry; its
      // value is then null, as for Graphic below.
      EXPECT_EQ(value.contains("entry"), name == "ItemType" || name == "ItemClass" || name == "Prefix" ||
                                             name == "Graphic" || name == "UniqueNumber" || name == "Spell" ||
                                             name == "EquipPlace" || name == "MagicSpec1" || name == "MagicSpec2" ||
                                             name == "CombatSpec" || name == "AddDamageKind" || name == "MagicStuff" ||
                                             name == "Suffix")
          << name;
    }
    std::vector<std::string> layout;
    for (const RecordField& field : RecordFields()) {
      // OffsetOf is empty for a field the format lacks, which keeps that field out of the expected
      // names.
      if (OffsetOf(field.id, format)) layout.emplace_back(field.name);
    }
    EXPECT_EQ(names, layout);
  }
  const auto& fields = items[0]["fields"];
  EXPECT_EQ(fields["Name"]["offset"], 89);
  EXPECT_EQ(fields["Name"]["raw"], "c970e965" + std::string(120, '0'));
  EXPECT_EQ(fields["Name"]["text"], "\u00C9p\u00E9e");
  EXPECT_TRUE(fields["Quality"]["text"].is_null());
  EXPECT_EQ(fields["ItemType"]["text"], "03");
  EXPECT_EQ(fields["ItemType"]["entry"], "03 - $3");
  EXPECT_EQ(fields["Prefix"]["entry"], "05 - \u015A");
  EXPECT_TRUE(fields["Graphic"]["entry"].is_null());
  EXPECT_EQ(fields["Mana"]["text"], "-5");
  // ITM has the four bytes of ItmOnly28 at 28, and its Name lies at 93 instead of 89.
  EXPECT_EQ(items[1]["fields"]["Name"]["offset"], 93);
  EXPECT_EQ(items[1]["fields"]["ItmOnly28"]["raw"], "07000000");
}

TEST_F(Show, FilesThatFailAreReportedAndTheOthersShown) {
  // One byte short of the 400 that an item takes.
  folder.Write("short.hif", std::vector<std::uint8_t>(399));
  // x.txt does not exist either, but it is refused for its name, not reported as not found.
  const ProgramRun run = Run({"show", "--json", "missing.hif", "a.hif", "x.txt", "short.hif"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "kelvorn-item: missing.hif: File not found\n"
            "kelvorn-item: x.txt: Not ITM or HIF file !\n"
            "kelvorn-item: short.hif: Read beyond end of file\n");
  const auto items = nlohmann::json::parse(run.out);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]["file"], "a.hif");
  // With no item to show, the output is still a complete, empty JSON array.
  EXPECT_EQ(Run({"show", "--json", "missing.hif"}).out, "[\n]\n");
}

TEST_F(Show, ACatalogueThatCannotServeAListGivesNoEntriesForIt) {
  // The option is accepted before the command name as well as after it. The item is still shown
  // with its plain codes, though the status is 1.
  const ProgramRun missing = Run({"--catalogue", "none.txt", "show", "--json", "a.hif"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "kelvorn-item: Cannot open file none.txt\n");
  const auto fields = nlohmann::json::parse(missing.out)[0]["fields"];
  EXPECT_TRUE(fields["ItemType"]["entry"].is_null());
  EXPECT_EQ(fields["ItemType"]["text"], "03");

  // 320 lines end inside the spell lookup; the lists before it still serve.
  std::vector<std::string> lines = ShapedCatalogue(0, 0, 0, 0);
  lines.resize(320);
  folder.WriteText("short.txt", CatalogueText(lines));
  const ProgramRun shortOne = Run({"show", "--catalogue", "short.txt", "--json", "a.hif"});
  EXPECT_EQ(shortOne.status, 1);
  EXPECT_EQ(shortOne.err, "kelvorn-item: short.txt: List index out of bounds (320)\n");
  const auto shown = nlohmann::json::parse(shortOne.out)[0]["fields"];
  EXPECT_TRUE(shown["Spell"]["entry"].is_null());
  EXPECT_EQ(shown["ItemClass"]["entry"], "02 - line 12");
}

// The fields asked for, in the order asked, a field asked for twice in two columns, in each form; a
// line per item for line tools.
TEST_F(Show, OnlyTheFieldsAskedForAndOneLinePerItem) {
  // In the tab-separated form a column stays in place and is empty when there is nothing to show:
  // ItmOnly28 for the HIF item, or Quality 7, which has no name. The plain form leaves out the
  // line of a field that the format lacks. A repeated --fields adds to the list.
  Expect({
      {{"show", "--tsv", "--fields", "Name,ItmOnly28,itemtype", "--fields", "Quality,Price,Name", "a.hif", "b.itm"},
       0,
       "a.hif\t\u00C9p\u00E9e\t\t03\t\t0\t\u00C9p\u00E9e\n"
       "b.itm\t\t7\t00\tNormal\t0\t\n",
       ""},
      {{"show", "--tsv", "--fields", "price,PRICE", "b.itm"}, 0, "b.itm\t0\t0\n", ""},
      {{"show", "--fields", "Mana,ItemType,ItmOnly28", "a.hif"},
       0,
       "a.hif: HIF item\n"
       "Mana               312  4  c0feffff  -5\n"
       "ItemType            36  4  03000000  03  03 - $3\n",
       ""},
  });
  const auto items =
      nlohmann::ordered_json::parse(Run({"show", "--json", "--fields=Mana,ItmOnly28,Prefix", "a.hif", "b.itm"}).out);
  std::vector<std::vector<std::string>> names;
  for (const auto& item : items) {
    names.emplace_back();
    for (const auto& [name, value] : item["fields"].items()) names.back().push_back(name);
  }
  // JSON too leaves out a field that the format lacks, so the HIF item has no ItmOnly28 key.
  EXPECT_EQ(names, (std::vector<std::vector<std::string>>{{"Mana", "Prefix"}, {"Mana", "ItmOnly28", "Prefix"}}));
  EXPECT_EQ(items[0]["fields"]["Prefix"]["entry"], "05 - \u015A");
}

// Without a catalogue anywhere, the fields are all there is to show, and that is no failure; a
// catalogue asked for by name must be there.
TEST_F(Show, WithoutAnyCatalogueTheFieldsAloneAfterANote) {
  std::filesystem::remove(folder.File("Data.txt"));
  // Both variables are set, so that a catalogue installed on the machine is not found. The note
  // lists the places in order: the working folder, the data home, then the two folders of the
  // colon-separated list.
  const std::vector<std::string> nowhere{"XDG_DATA_HOME=/none/home", "XDG_DATA_DIRS=/none/a:/none/b"};
  const ProgramRun run = Run({"show", "a.hif", "b.itm"}, nowhere);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "kelvorn-item: note: no catalogue at Data.txt, /none/home/kelvorn/Data.txt, /none/a/kelvorn/Data.txt, "
            "/none/b/kelvorn/Data.txt; codes are shown without their entries\n");
  // The line ends after the text, with no column for the entry.
  EXPECT_NE(run.out.find("\nItemType            36  4  03000000  03\n"), std::string::npos) << run.out;
  const ProgramRun json = Run({"show", "--json", "a.hif"}, nowhere);
  EXPECT_EQ(json.status, 0);
  EXPECT_TRUE(nlohmann::json::parse(json.out)[0]["fields"]["ItemType"]["entry"].is_null());
  // Nothing to look up, nothing looked for.
  EXPECT_EQ(Run({"show", "--tsv", "a.hif"}, nowhere).err, "");
  // Price is a plain number, so even the form that shows entries needs no catalogue here.
  EXPECT_EQ(Run({"show", "--fields", "Price", "a.hif"}, nowhere).err, "");
  EXPECT_EQ(Run({"--catalogue", "Data.txt", "show", "a.hif"}, nowhere).status, 1);
}

TEST_F(Show, UsageAndHelp) {
  Expect({
      {{"show"}, 2, "", "kelvorn-item: FILE is required\nRun with --help for more information.\n"},
      {{"show", "--xml", "a.hif"},
       2,
       "",
       "kelvorn-item: The following argument was not expected: --xml\nRun with --help for more information.\n"},
  });
  const ProgramRun help = Run({"show", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: kelvorn-item show [OPTIONS] FILE..."), std::string::npos) << help.out;
}

// One item's worth of memory, however many items: the output goes as it is made.
TEST_F(Show, MemoryDoesNotGrowWithTheNumberOfItems) {
  const ItemRecord bytes = [] {
    ItemRecord record;
    record.fill(0x41);
    return record;
  }();
  std::vector<std::string> few{"show", "--json"};
  std::vector<std::string> many{"show", "--json"};
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "item" + std::to_string(i) + ".hif";
    WriteRecord(name, bytes);
    // The 20 items are among the 3000 and have the same bytes, so the two runs differ only in the
    // number of items.
    if (i < 20) few.push_back(name);
    many.push_back(name);
  }
  // Under AddressSanitizer freed memory waits in a quarantine, which would grow with the items.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  // These settings come last because a later option overrides an earlier one. An unset variable
  // gives a null pointer, from which no std::string may be built.
  const std::vector<std::string> environment{"ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") +
                                             ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0"};
  const ProgramRun small = Run(few, environment);
  const ProgramRun large = Run(many, environment);
  ASSERT_EQ(large.status, 0) << large.err;
  // Over 15,000,000 bytes of output against 4 MB of extra memory allowed: a run that gathered its
  // whole output before writing would exceed the limit.
  EXPECT_GT(large.out.size(), 3000u * 5000u);
  EXPECT_LT(large.peakKilobytes - small.peakKilobytes, 4 * 1024) << small.peakKilobytes << " kB for 20 items";
}

// "-" is an item on standard input, whose format --format tells, as no name does.
TEST_F(Show, AnItemOnStandardInput) {
  // The record starts as zeros and the view writes the price into it, so the copy must be taken
  // afterwards.
  ItemRecord bytes{};
  RecordView(bytes, ItemFormat::Hif).SetWord(FieldId::Price, 77);
  const std::string item(bytes.begin(), bytes.end());
  struct Case {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
  };
  // The format's name is taken in either case. Output calls the item "-", while a read error calls
  // it "standard input". The last case sends a whole item, yet without --format it is a usage
  // error with status 2.
  for (const Case& c : std::vector<Case>{
           {{"show", "--tsv", "--fields", "Price", "--format", "HIF", "-"}, item, 0, "-\t77\n", ""},
           {{"show", "--tsv", "--fields", "Price", "--format", "itm", "-"},
            item.substr(0, 399),
            1,
            "",
            "kelvorn-item: standard input: Read beyond end of file\n"},
           {{"show", "--tsv", "-"},
            item,
            2,
            "",
            "kelvorn-item: An item on standard input (-) needs --format itm or hif\n"},
       }) {
    const ProgramRun run = Run(c.arguments, {}, c.input);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
