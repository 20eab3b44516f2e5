// A table that breaks its schema stops the build: the generator names the cell's file, line and
// column, fails, and writes nothing that a later build step could take for the tables.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

// A table of codes that the table under test may name, and the table under test, "table.tsv".
constexpr char codesTable[] = "id\tenum\n1\tIPL_STR\n-1\tIPL_INVALID\n";
constexpr char codesSchema[] = "column\ttype\nid\tnumber\nenum\tnames id\n";
constexpr char schema[] =
    "column\ttype\n"
    "n\tnumber 0..255\n"
    "h\thex\n"
    "g\tgames\n"
    "b\tbool yes no\n"
    "w\tone of any good or none\n"
    "c\tcode codes\n"
    "p\tcalls codes\n"
    "note\tunread\n";

struct BrokenTable {
  const char* schema;
  const char* table;
  const char* error;
};

TEST(FactsGenerator, RefusesATableThatBreaksItsSchema) {
  const BrokenTable cases[] = {
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tyes\t\tIPL_STR\t\tx\n", nullptr},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tyes\tgood\tIPL_STR\tIPL_STR(1,-2); IPL_INVALID(0,0)\t\n",
       nullptr},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n256\tFF\tboth\tyes\t\tIPL_STR\t\t\n",
       "table.tsv:2:1: n: \"256\" is out of range\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1x\tFF\tboth\tyes\t\tIPL_STR\t\t\n",
       "table.tsv:2:1: n: \"1x\" is not a number\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFG\tboth\tyes\t\tIPL_STR\t\t\n",
       "table.tsv:2:3: h: \"FG\" is not a number\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tDiablo\tyes\t\tIPL_STR\t\t\n",
       "table.tsv:2:6: g: \"Diablo\" names no game\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tTRUE\t\tIPL_STR\t\t\n",
       "table.tsv:2:11: b: \"TRUE\" is neither yes nor no\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tyes\tevil\tIPL_STR\t\t\n",
       "table.tsv:2:15: w: \"evil\" is none of its words\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tyes\t\tIPL_DEX\t\t\n",
       "table.tsv:2:16: c: \"IPL_DEX\" is no code of codes\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tyes\t\tIPL_STR\tIPL_STR(1)\t\n",
       "table.tsv:2:24: p: \"IPL_STR(1)\" is not NAME(param1,param2)\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\tyes\t\tIPL_STR\tIPL_DEX(1,1)\t\n",
       "table.tsv:2:24: p: \"IPL_DEX(1,1)\" is not NAME(param1,param2) with a code of codes\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\tnote\n1\tFF\tboth\n", "table.tsv:2:1: 3 cells, but the header has 8 columns\n"},
      {schema, "n\th\tG\tb\tw\tc\tp\tnote\n", "table.tsv:1:5: column \"G\", but table.schema has \"g\" here\n"},
      {schema, "n\th\tg\tb\tw\tc\tp\n", "table.tsv:1:15: column \"\", but table.schema has \"note\" here\n"},
      {"column\ttype\nn\tnumber 0-255\n", "n\n1\n", "table.schema:2:3: \"number 0-255\" is no type\n"},
      {"column\ttype\nn\tcode spells\n", "n\nSPL_NULL\n",
       "table.tsv:2:1: n: names codes of spells, which is not among the tables before this one\n"},
      {"column\ttype\nid\tnumber\nenum\tnames id\n", "id\tenum\n1\tIPL_STR\n",
       "table.tsv: IPL_STR is a code of codes.tsv already\n"},
      {"column\ttype\nid\tnumber\nenum\tnames id\n", "id\tenum\n1\tX\n2\tX\n",
       "table.tsv:3:3: \"X\" names two codes\n"},
      {"column\ttype\nid\tnumber\nt\tgame text\n", "id\tt\n1\t[Diablo] {+PctToHit}% | {Price}\n", nullptr},
      {"column\ttype\nid\tnumber\nt\tgame text\n", "id\tt\n1\tchance {Nope}\n",
       "table.tsv:2:3: t: game text \"chance {Nope}\": no field is called Nope\n"},
      {"column\ttype\nid\tnumber\nt\tgame text\n", "id\tt\n1\t[Price ~ 3] x\n",
       "table.tsv:2:3: t: game text \"[Price ~ 3] x\": no test in [Price ~ 3]\n"},
      {schema, "", "table.tsv:1:1: no header line\n"},
  };
  for (const BrokenTable& c : cases) {
    const TempFolder folder;
    folder.WriteText("codes.tsv", codesTable);
    folder.WriteText("codes.schema", codesSchema);
    folder.WriteText("table.schema", c.schema);
    folder.WriteText("table.tsv", c.table);
    const ProgramRun run =
        RunProgram(KELVORN_FACTS_TO_CPP, {"codes/game_codes.h", "tables", "codes.tsv", "table.tsv"}, folder.Path());
    EXPECT_EQ(run.status, c.error == nullptr ? 0 : 1) << c.table;
    EXPECT_EQ(run.err, c.error == nullptr ? "" : c.error) << c.table;
    EXPECT_EQ(std::filesystem::exists(folder.File("codes/game_codes.h")), c.error == nullptr) << c.table;
    EXPECT_EQ(std::filesystem::exists(folder.File("tables/table.h")), c.error == nullptr) << c.table;
  }
}

}  // namespace
