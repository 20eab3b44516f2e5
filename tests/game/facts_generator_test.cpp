// A malformed table stops the build: the generator names the table's file and line, fails, and
// writes nothing that a later build step could take for the tables.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

struct MalformedTable {
  const char* text;
  const char* error;
};

TEST(FactsGenerator, RefusesAMalformedTable) {
  const MalformedTable cases[] = {
      {"id\tname\n0\tGold\n1\n", "table.tsv:3: 1 cell, but the header has 2 columns\n"},
      {"id\tname\n0\tGold\textra\n", "table.tsv:2: 3 cells, but the header has 2 columns\n"},
      {"id\tname\n\n", "table.tsv:2: 1 cell, but the header has 2 columns\n"},
      {"id\tid\n0\t0\n", "table.tsv:1: two columns are called id\n"},
      {"", "table.tsv:1: no header line\n"},
  };
  for (const MalformedTable& c : cases) {
    const TempFolder folder;
    folder.WriteText("good.tsv", "id\n0\n");
    folder.WriteText("table.tsv", c.text);
    const ProgramRun run = RunProgram(KELVORN_FACTS_TO_CPP, {"facts.h", "facts.cpp", "good.tsv", "table.tsv"},
                                      folder.Path());
    EXPECT_EQ(run.status, 1) << c.text;
    EXPECT_EQ(run.err, c.error);
    EXPECT_FALSE(std::filesystem::exists(folder.File("facts.h"))) << c.text;
    EXPECT_FALSE(std::filesystem::exists(folder.File("facts.cpp"))) << c.text;
  }
}

}  // namespace
