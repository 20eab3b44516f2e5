// The catalogue and help text that ship in data/, read through the core as the editor reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_lists.h"
#include "items/encodings.h"

using namespace kelvorn;

namespace {

const std::string dataFolder = KELVORN_DATA_DIR;

// Binary mode keeps CR LF as stored on platforms that would translate it. ASSERT needs a void
// function, so a file that cannot be opened is noted as a failure and yields an empty string,
// which callers must be ready for.
std::string FileBytes(const std::string& name) {
  std::ifstream file(dataFolder + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// "0C - Fireball": two upper-case hexadecimal digits, " - " and a text.
bool IsEntryLine(const std::string& line) {
  // The length is tested first, because the indexes up to 5 are read after it. The text starts at
  // index 5, so a second space after the dash is refused.
  return line.size() > 5 && IsHexDigit(line[0]) && IsHexDigit(line[1]) && line.compare(2, 3, " - ") == 0 &&
         line[5] != ' ';
}

// A heading or note: neither a marker line nor a line whose start could be read as a code.
bool IsFreeLine(const std::string& line) {
  // Empty lines must be settled before strchr, which also finds the terminating NUL and would take
  // an empty line for a marker.
  if (line.empty()) return true;
  if (std::strchr("%#$*&", line[0]) != nullptr) return false;
  // Lower-case letters do not count as digits: a heading that starts with "Add" is free, one that
  // starts with "AC" is not.
  return !(line.size() >= 2 && IsHexDigit(line[0]) && IsHexDigit(line[1]));
}

// The blanked ITM entry is skipped, since CodeOfEntryText gives 0 for empty text and would make
// code 00 look present.
std::set<int> CodesOf(const std::vector<std::string>& entries) {
  std::set<int> codes;
  for (const auto& entry : entries) {
    if (!entry.empty()) codes.insert(CodeOfEntryText(entry));
  }
  return codes;
}

// Both ends belong to a range: {0x06, 0x07} adds 6 and 7, and a single code is written twice, as
// in {0x4B, 0x4B}.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> codes;
  for (const auto& [first, last] : ranges) {
    for (int code = first; code <= last; ++code) codes.insert(code);
  }
  return codes;
}

// This array is kept by hand, so the loops over it check a new list only once it is added here.
constexpr CatalogueList allLists[] = {
    CatalogueList::EquipPlace,   CatalogueList::ItemClass,     CatalogueList::MagicSpec1, CatalogueList::MagicSpec2,
    CatalogueList::CombatSpec,   CatalogueList::AddDamageKind, CatalogueList::Graphic,    CatalogueList::Spell,
    CatalogueList::MagicStuff,   CatalogueList::Prefix,        CatalogueList::Suffix,     CatalogueList::ItemType,
    CatalogueList::UniqueNumber,
};

class ShippedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reading by full path avoids the search for data folders, which could find another copy. The
    // scan has to follow, because it reads Catalogue.
    Catalogue = ReadCatalogueFile(dataFolder + "/Data.txt");
    SectionMarks = {};
    ScanSectionMarks();
  }
  void TearDown() override {
    Catalogue.clear();
    SectionMarks = {};
  }
};

TEST(ShippedTexts, ArePlainAsciiWithCrLfLineEnds) {
  for (const char* name : {"Data.txt", "Help.txt"}) {
    const std::string bytes = FileBytes(name);
    // With fewer than two bytes, size() - 2 would wrap round and substr would throw.
    ASSERT_GE(bytes.size(), 2u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // As unsigned char a byte such as 0xE9 is reported as 233, whatever the sign of char. Tabs
      // are refused as well, being below 0x20.
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (c == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << ": lone CR at byte " << i;
      } else if (c == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": lone LF at byte " << i;
      } else {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << name << ": byte " << int(c) << " at " << i;
      }
    }
  }
}

TEST(ShippedTexts, HelpLinesFitTheHelpWindow) {
  const auto lines = SplitCatalogueText(FileBytes("Help.txt"));
  // A missing or nearly empty file would otherwise pass the loop without a check. Bytes can stand
  // for characters here because the test above holds the text to ASCII.
  ASSERT_GT(lines.size(), 100u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 70u) << "Help.txt line " << i + 1 << ": " << lines[i];
  }
}

// What the Help window shows first, before the first section: the keys that open the windows no
// button opens, and Esc.
TEST(ShippedTexts, HelpsFirstPageNamesTheKeysOfTheSideWindows) {
  const std::string help = FileBytes("Help.txt");
  const std::string firstPage = help.substr(0, help.find("1. LOADING AND SAVING"));
  // If the heading is not found, find gives npos and firstPage becomes the whole help. This stops
  // the test then, so that a key named in a later section cannot pass for one on the first page.
  ASSERT_LT(firstPage.size(), help.size());
  for (const char* key : {"F2 opens", "F3", "F5", "F6", "Esc closes"}) {
    EXPECT_NE(firstPage.find(key), std::string::npos) << key;
  }
}

TEST_F(ShippedCatalogue, EntriesAndHeadingsStandWhereTheListsExpectThem) {
  ASSERT_GE(Catalogue.size(), 333u);
  const std::pair<int, int> fixedBlocks[] = {{2, 8}, {10, 15}, {17, 22}, {24, 32}, {34, 42}, {44, 51}, {53, 332}};
  for (int line = 0; line < 333; ++line) {
    const bool inBlock = std::any_of(std::begin(fixedBlocks), std::end(fixedBlocks),
                                     [line](const auto& block) { return line >= block.first && line <= block.second; });
    if (inBlock) {
      EXPECT_TRUE(IsEntryLine(Catalogue[line])) << "line " << line << ": " << Catalogue[line];
    } else {
      EXPECT_TRUE(IsFreeLine(Catalogue[line])) << "line " << line << ": " << Catalogue[line];
    }
  }

  // Each marker on exactly one line, in the order % # $ * &, all after the fixed blocks.
  std::map<char, int> markerLines;
  for (int line = 0; line < int(Catalogue.size()); ++line) {
    const std::string& text = Catalogue[line];
    if (!text.empty() && std::strchr("%#$*&", text[0]) != nullptr) {
      // ScanSectionMarks keeps the last line of a marker, so a second one would silently move the
      // bounds of a block.
      EXPECT_EQ(markerLines.count(text[0]), 0u) << "second '" << text[0] << "' line at " << line;
      markerLines[text[0]] = line;
    }
  }
  // With five different markers found, the lookup of '%' below cannot insert a new element.
  ASSERT_EQ(markerLines.size(), 5u);
  const int marks[] = {SectionMarks.percent, SectionMarks.hash, SectionMarks.dollar, SectionMarks.star,
                       SectionMarks.ampersand};
  EXPECT_EQ(marks[0], markerLines['%']);
  EXPECT_GT(marks[0], 332);
  // The marks must differ by at least 2 to leave room for an entry: 340 and 341 fail, 340 and 342
  // pass.
  for (int i = 1; i < 5; ++i) EXPECT_GT(marks[i], marks[i - 1] + 1) << "an empty block before marker " << i;

  for (int line = 333; line < int(Catalogue.size()); ++line) {
    if (line > marks[0] && line < marks[4]) {
      // Between "%" and "&" a line is either a marker or an entry, so headings and blank lines are
      // not allowed there, unlike before "%" and after "&".
      if (std::find(std::begin(marks), std::end(marks), line) == std::end(marks)) {
        EXPECT_TRUE(IsEntryLine(Catalogue[line])) << "line " << line << ": " << Catalogue[line];
      }
    } else if (line != marks[0] && line != marks[4]) {
      EXPECT_TRUE(IsFreeLine(Catalogue[line])) << "line " << line << ": " << Catalogue[line];
    }
  }
}

TEST_F(ShippedCatalogue, EveryListOffersEntriesForBothFormats) {
  for (const CatalogueList list : allLists) {
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      const auto entries = ListEntries(list, format);
      // A missing marker makes a list empty, and the loop below would then pass without looking at
      // anything.
      ASSERT_FALSE(entries.empty()) << FieldOf(DefinitionOf(list).field).name;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // ITM blanks the second MagicSpec1 entry and keeps its place, so this one position need
        // not look like an entry.
        const bool blanked = format == ItemFormat::Itm && list == CatalogueList::MagicSpec1 && i == 1;
        EXPECT_TRUE(blanked || IsEntryLine(entries[i]))
            << FieldOf(DefinitionOf(list).field).name << " " << i << ": " << entries[i];
      }
    }
  }
}

// A loaded item shows the entry of its code. The only codes shown otherwise: the last graphic and
// spell lines, which the lookup never reaches, and a few unique items whose second, Hellfire line
// is shown instead.
TEST_F(ShippedCatalogue, EachCodeShowsItsOwnEntry) {
  // In these three cases two lines share a code. For 09 they stand for Lightforge and Bovine
  // Plate.
  const std::map<CatalogueList, std::set<int>> secondLines = {{CatalogueList::UniqueNumber, {0x09, 0x10, 0x59}}};
  for (const CatalogueList list : allLists) {
    const auto entries = ListEntries(list, ItemFormat::Hif);
    const auto found = secondLines.find(list);
    const std::set<int> repeated = found == secondLines.end() ? std::set<int>{} : found->second;
    std::map<int, std::string> lastEntryOf;
    for (const auto& entry : entries) {
      const int code = CodeOfEntryText(entry);
      EXPECT_TRUE(lastEntryOf.count(code) == 0 || repeated.count(code) == 1)
          << FieldOf(DefinitionOf(list).field).name << ": code " << HexCodeText(code) << " twice";
      // Overwriting leaves the last line of a repeated code, which is the one LookupEntry shows.
      lastEntryOf[code] = entry;
    }
    const bool lastIsUnreachable = list == CatalogueList::Graphic || list == CatalogueList::Spell;
    for (const auto& [code, entry] : lastEntryOf) {
      // The whole text is compared, so just the code on the block's final line is expected without
      // its name.
      const bool unreachable = lastIsUnreachable && entry == entries.back();
      EXPECT_EQ(LookupEntry(list, code), unreachable ? HexCodeText(code) : entry)
          << FieldOf(DefinitionOf(list).field).name;
    }
  }
}

// Every block starts with what both games have and ends with what only Hellfire has, so an ITM item
// is offered what Diablo knows.
TEST_F(ShippedCatalogue, DiabloCodesAreOfferedForItmAndHellfireOnlyCodesForHifOnly) {
  struct Case {
    CatalogueList list;
    std::set<int> diablo;        // codes Diablo items use
    std::set<int> hellfireOnly;  // codes that mean something in Hellfire only
  };
  // Graphics 00 to A7 are 168 codes and A8 to E2 another 59, together the 227 lines of the block.
  // Unique items have 20 codes of Hellfire's own, 5A to 6D, besides the second lines of 09, 10 and
  // 59. Suffix is left out because it shares Prefix's block. Codes named in neither set are not
  // checked.
  const Case cases[] = {
      {CatalogueList::EquipPlace, Codes({{0x01, 0x07}}), {}},
      {CatalogueList::ItemClass, Codes({{0x00, 0x05}}), {}},
      {CatalogueList::MagicSpec1, {0x00, 0x08, 0x20, 0x40, 0x80}, {0x02}},
      {CatalogueList::MagicSpec2, {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40}, {}},
      {CatalogueList::CombatSpec, {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, {}},
      {CatalogueList::AddDamageKind, {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x40, 0x80}, {}},
      {CatalogueList::Graphic, Codes({{0x00, 0xA7}}), Codes({{0xA8, 0xE2}})},
      {CatalogueList::Spell, Codes({{0x00, 0x24}, {0xFF, 0xFF}}), Codes({{0x25, 0x33}})},
      {CatalogueList::MagicStuff,
       Codes({{0x00, 0x03}, {0x06, 0x07}, {0x0A, 0x0D}, {0x12, 0x13}, {0x15, 0x1B}, {0x2A, 0x2C}}),
       Codes({{0x1F, 0x28}, {0x2E, 0x36}})},
      {CatalogueList::Prefix,
       Codes({{0x00, 0x11},
              {0x13, 0x27},
              {0x2A, 0x2E},
              {0x34, 0x35},
              {0x37, 0x42},
              {0x44, 0x46},
              {0x48, 0x49},
              {0x4B, 0x4B},
              {0x4F, 0x4F},
              {0xFF, 0xFF}}),
       Codes({{0x54, 0x5D}})},
      {CatalogueList::ItemType, Codes({{0x00, 0x0E}, {0xFF, 0xFF}}), {}},
      {CatalogueList::UniqueNumber, Codes({{0x00, 0x59}}), Codes({{0x5A, 0x6D}})},
  };
  for (const auto& [list, diablo, hellfireOnly] : cases) {
    const auto hif = CodesOf(ListEntries(list, ItemFormat::Hif));
    const auto itm = CodesOf(ListEntries(list, ItemFormat::Itm));
    // Diablo codes must be in both lists, as HIF extends what ITM offers; the codes in the next
    // loop must be missing from ITM.
    for (const int code : diablo) {
      EXPECT_EQ(itm.count(code), 1u) << FieldOf(DefinitionOf(list).field).name << ": ITM lacks " << HexCodeText(code);
      EXPECT_EQ(hif.count(code), 1u) << FieldOf(DefinitionOf(list).field).name << ": HIF lacks " << HexCodeText(code);
    }
    for (const int code : hellfireOnly) {
      EXPECT_EQ(itm.count(code), 0u) << FieldOf(DefinitionOf(list).field).name << ": ITM offers " << HexCodeText(code);
      EXPECT_EQ(hif.count(code), 1u) << FieldOf(DefinitionOf(list).field).name << ": HIF lacks " << HexCodeText(code);
    }
  }
  EXPECT_EQ(ListEntries(CatalogueList::Suffix, ItemFormat::Itm), ListEntries(CatalogueList::Prefix, ItemFormat::Itm));
}

TEST_F(ShippedCatalogue, CodesNameWhatTheGamesCallThem) {
  // Code 09 appears with two names, and the lookup shows a single line, so that line has to
  // contain both. Graphic E2 is the highest code but must not stand on the block's last line: the
  // lookup would show "E2" alone.
  const std::tuple<CatalogueList, int, const char*> cases[] = {
      {CatalogueList::EquipPlace, 0x05, "Ring"},
      {CatalogueList::ItemClass, 0x04, "Gold"},
      {CatalogueList::MagicSpec1, 0x08, "Knocks target back"},
      {CatalogueList::MagicSpec2, 0x08, "Fire arrows"},
      {CatalogueList::CombatSpec, 0x10, "Fastest attack"},
      {CatalogueList::AddDamageKind, 0x02, "Lightning arrows"},
      {CatalogueList::Graphic, 0x5D, "Thinking Cap"},
      {CatalogueList::Graphic, 0xE2, "Bovine Plate"},
      {CatalogueList::Spell, 0x0C, "Fireball"},
      {CatalogueList::Spell, 0x16, "Rage"},
      {CatalogueList::Spell, 0x2E, "Search"},
      {CatalogueList::MagicStuff, 0x2C, "Spectral Elixir"},
      {CatalogueList::MagicStuff, 0x24, "Blacksmith Oil"},
      {CatalogueList::Prefix, 0xFF, "None"},
      {CatalogueList::Suffix, 0x57, "Jester"},
      {CatalogueList::ItemType, 0x0A, "Staff"},
      {CatalogueList::UniqueNumber, 0x40, "Thinking Cap"},
      {CatalogueList::UniqueNumber, 0x09, "Lightforge"},
      {CatalogueList::UniqueNumber, 0x09, "Bovine Plate"},
      {CatalogueList::UniqueNumber, 0x6D, "Gladiator's Ring"},
  };
  for (const auto& [list, code, name] : cases) {
    const std::string shown = LookupEntry(list, code);
    // A code that is not found comes back without " - ", so this fails for a missing entry before
    // the name is looked at. The name may stand anywhere in the line, which leaves room for notes
    // around it.
    EXPECT_EQ(shown.substr(0, 5), HexCodeText(code) + " - ") << FieldOf(DefinitionOf(list).field).name;
    EXPECT_NE(shown.find(name), std::string::npos) << FieldOf(DefinitionOf(list).field).name << ": " << shown;
  }
}

}  // namespace
