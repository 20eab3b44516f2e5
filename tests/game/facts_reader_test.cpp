// Reading the cells of a generated table: a cell that is not what its column holds is the
// program's fault and throws, rather than reading as a number it does not say.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/facts_table.h"

using namespace kelvorn;

namespace {

constexpr std::string_view columns[] = {"number", "hex", "game"};

struct Case {
  std::string_view cell;
  std::optional<std::int32_t> number;  // none: the cell is no number
};

TEST(FactsReader, ReadsDigitsOnly) {
  const Case cases[] = {
      {"0", 0},       {"-1", -1},     {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"", {}},       {"+1", {}},     {" 1", {}},                  {"1 ", {}},
      {"12x", {}},    {"0x10", {}},   {"-", {}},                   {"2147483648", {}},
      {"99999999999", {}},
  };
  for (const Case& c : cases) {
    const std::string_view cells[] = {c.cell, "0", "both"};
    const FactsReader table(FactsTable{"test.tsv", columns, 3, cells, 1});
    if (c.number) {
      EXPECT_EQ(table.Number(0, table.Column("number")), *c.number) << c.cell;
    } else {
      EXPECT_THROW(table.Number(0, table.Column("number")), std::logic_error) << c.cell;
    }
  }
}

std::string FaultOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::logic_error& fault) {
    return fault.what();
  }
  return "no fault";
}

TEST(FactsReader, ReadsEachKindOfCellAndNamesWhereOneIsWrong) {
  const std::string_view cells[] = {
      "", "00001011", "both",
      "7", "-1", "Diablo",
  };
  const FactsReader table(FactsTable{"test.tsv", columns, 3, cells, 2});
  const FactsColumn number = table.Column("number"), hex = table.Column("hex"), game = table.Column("game");
  EXPECT_EQ(table.NumberOrNone(0, number), std::nullopt);
  EXPECT_EQ(table.NumberOrNone(1, number), 7);
  EXPECT_EQ(table.HexNumber(0, hex), 0x1011u);
  EXPECT_EQ(table.GamesOf(0, game), Games::Both);
  // Line 1 is the header, so row 1 is line 3.
  EXPECT_EQ(FaultOf([&] { table.HexNumber(1, hex); }), "test.tsv:3: hex \"-1\" is not a number");
  EXPECT_EQ(FaultOf([&] { table.GamesOf(1, game); }), "test.tsv:3: game \"Diablo\" names no game");
  EXPECT_EQ(FaultOf([&] { table.Column("name"); }), "test.tsv: no column name");
}

}  // namespace
