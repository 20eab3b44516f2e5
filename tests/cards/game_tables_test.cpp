// The card's game tables against the copies of the facts they were written from (cards/facts/).

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "cards/game_tables.h"
#include "cards/power_text.h"

using namespace kelvorn;

namespace {

// Reads the facts files from this folder and compares them with the tables compiled into the
// program. Tab-separated files become rows keyed by the header's column names, while the misc
// lines are picked out of a Markdown table by a regex. Most comparisons go by position, so the
// order of rows counts as well as their content, and the sizes are asserted first so that no index
// runs past the facts. The font is looked up by byte instead.
const std::string factsFolder = KELVORN_CARD_FACTS;

using Row = std::map<std::string, std::string>;

// Empty cells between separators are kept, but one after the last separator is lost: "a\t\tb"
// gives three cells, "a\t" gives one. A row whose last column is empty therefore comes out shorter
// than its header.
std::vector<std::string> Cells(const std::string& line, char separator) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  for (std::string cell; std::getline(stream, cell, separator);) cells.push_back(cell);
  return cells;
}

// A tab-separated facts table, by its header's column names.
std::vector<Row> ReadTable(const std::string& name) {
  std::ifstream file(factsFolder + "/" + name);
  // ASSERT cannot be used in a function that returns a value, so a file that did not open is
  // reported here and yields no rows.
  EXPECT_TRUE(file) << name;
  std::string line;
  std::getline(file, line);
  const std::vector<std::string> header = Cells(line, '\t');
  std::vector<Row> rows;
  while (std::getline(file, line)) {
    const std::vector<std::string> cells = Cells(line, '\t');
    EXPECT_EQ(cells.size(), header.size()) << name << ": " << line;
    Row row;
    // A short row lacks its last columns, and a later at() on one of them throws. Cells beyond the
    // header are dropped.
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// Unlike Cells, this takes a separator of several characters and keeps an empty last part, so
// empty text gives one empty part. The separator must not be empty, or the search would stop
// moving forward.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Gives the words of the facts' game column, so both sides can be compared as text.
std::string GamesText(Games games) {
  switch (games) {
    case Games::Both: return "both";
    case Games::Diablo: return "diablo";
    case Games::Hellfire: return "hellfire";
  }
  return "?";
}

TEST(GameTables, PowerTextsAreTheFacts) {
  const std::vector<Row> facts = ReadTable("item_powers.tsv");
  const std::vector<PowerTextRow>& rows = PowerTextRows();
  ASSERT_EQ(rows.size(), facts.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(std::to_string(rows[i].id), facts[i].at("id"));
    EXPECT_EQ(rows[i].name, facts[i].at("enum"));
    EXPECT_EQ(rows[i].text, facts[i].at("text")) << rows[i].name;
  }
}

// What the compiled texts read is what the facts say each power reads, in either game.
TEST(GameTables, PowerTextsReadTheFieldsTheFactsName) {
  for (const Row& fact : ReadTable("item_powers.tsv")) {
    if (fact.at("id") == "-1") continue;  // the byte for no power names the bytes themselves
    std::set<std::string> named;
    // Cuts a closing remark, so "A, B (x)" becomes "A, B". "(none)" has no space before its
    // parenthesis and stays whole for the test below.
    const std::string listed = std::regex_replace(fact.at("record_fields"), std::regex(" \\(.*\\)$"), "");
    if (listed != "(none)") {
      for (const std::string& name : Split(listed, ", ")) named.insert(name);
    }
    std::set<std::string> read;
    // The fields of both games go into one set, because a text may read a field in one game and
    // not in the other. Sets also make order and repeats irrelevant.
    for (const ItemFormat game : {ItemFormat::Itm, ItemFormat::Hif}) {
      for (FieldId field : CompileGameText(fact.at("text"), game).fields) read.emplace(FieldOf(field).name);
    }
    EXPECT_EQ(read, named) << fact.at("enum");
  }
}

TEST(GameTables, UniqueItemsAreTheFacts) {
  const std::vector<Row> facts = ReadTable("uniques.tsv");
  const std::vector<UniqueItemRow>& rows = UniqueItemRows();
  ASSERT_EQ(rows.size(), facts.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& fact = facts[i];
    EXPECT_EQ(std::to_string(rows[i].index), fact.at("index"));
    EXPECT_EQ(rows[i].name, fact.at("name"));
    EXPECT_EQ(GamesText(rows[i].games), fact.at("game")) << fact.at("name");
    std::vector<std::string> powers;
    // Keeps the name before the parenthesis; a power without one is kept whole, as find then gives
    // npos.
    for (const std::string& power : Split(fact.at("powers"), "; ")) powers.push_back(power.substr(0, power.find('(')));
    // Checks the facts against themselves: the split list must be as long as their own count.
    ASSERT_EQ(powers.size(), std::stoul(fact.at("num_powers"))) << fact.at("name");
    std::vector<std::string> ours;
    for (std::string_view power : rows[i].powers) {
      // Unused slots in the row's list are empty and are skipped, so the lists compare without
      // padding.
      if (!power.empty()) ours.emplace_back(power);
    }
    EXPECT_EQ(ours, powers) << fact.at("name");
  }
}

// The facts' rows for "no spell" and "invalid" describe the ids; the game has no names for them.
TEST(GameTables, SpellNamesAreTheFacts) {
  std::vector<Row> facts;
  for (const Row& fact : ReadTable("spells.tsv")) {
    if (std::stoi(fact.at("id")) > 0) facts.push_back(fact);
  }
  const std::vector<SpellNameRow>& rows = SpellNameRows();
  ASSERT_EQ(rows.size(), facts.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(std::to_string(rows[i].id), facts[i].at("id"));
    // A spell the facts do not give to both games must have an empty Diablo name, while the
    // Hellfire name is compared on every row.
    EXPECT_EQ(rows[i].diablo, facts[i].at("game") == "both" ? facts[i].at("name") : "") << rows[i].id;
    EXPECT_EQ(rows[i].hellfire, facts[i].at("name_hellfire")) << rows[i].id;
  }
}

// Rows of the table "| 1E | IMISC_OILOF | line / line | Hellfire |"; a remark in parentheses at
// the end of the lines is the facts' own, and the staff's row is nothing but one.
TEST(GameTables, MiscLinesAreTheFacts) {
  std::ifstream file(factsFolder + "/misc_lines.md");
  ASSERT_TRUE(file);
  // The whole line has to match, so headings, rulers and prose are passed over. The captures are
  // the code, the lines and the game; the identifier between is not compared.
  const std::regex tableRow(R"(\| ([0-9A-F]{2}) \| \w+ \| (.*) \| (both|Hellfire) \|)");
  std::vector<std::string> facts;
  for (std::string line; std::getline(file, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, tableRow)) continue;
    // The space is optional here, so a cell that is just a remark becomes empty and its row is
    // left out.
    const std::string lines = std::regex_replace(match[2].str(), std::regex(" ?\\([^)]*\\)$"), "");
    if (!lines.empty()) facts.push_back(match[1].str() + " " + lines + " " + match[3].str());
  }
  std::vector<std::string> ours;
  for (const MiscLinesRow& row : MiscLinesRows()) {
    // Two digits and the closing zero. The digits are upper case, as in the facts.
    char code[3];
    std::snprintf(code, sizeof code, "%02X", row.miscId);
    std::string lines;
    for (std::string_view line : row.lines) {
      if (!line.empty()) lines += (lines.empty() ? "" : " / ") + std::string(line);
    }
    ours.push_back(std::string(code) + " " + lines + " " + (row.games == Games::Both ? "both" : "Hellfire"));
  }
  ASSERT_EQ(ours.size(), facts.size());
  for (std::size_t i = 0; i < ours.size(); ++i) EXPECT_EQ(ours[i], facts[i]);
}

TEST(GameTables, SmallFontIsTheFacts) {
  const std::vector<Row> facts = ReadTable("small_font.tsv");
  ASSERT_EQ(facts.size(), 256u);
  for (const Row& fact : facts) {
    // The row's own byte picks the glyph, so the order of the file does not matter.
    const FontGlyph& glyph = SmallFontGlyphs()[std::stoul(fact.at("byte"))];
    EXPECT_EQ(glyph.width, std::stoi(fact.at("width"))) << fact.at("hex");
    EXPECT_EQ(glyph.drawn, fact.at("glyph") != "(none)") << fact.at("hex");
  }
}

}  // namespace
