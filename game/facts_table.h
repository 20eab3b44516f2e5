#pragma once
// One of the game's tables as the build generates it from game/facts/ (see facts_to_cpp.cpp):
// column names and cells, all text. The typed tables of game/ read it through FactsReader, once, at
// first use; nothing outside game/ sees a FactsTable.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/games.h"

namespace kelvorn {

struct FactsTable {
  std::string_view file;  // its name in game/facts/
  const std::string_view* columns;
  std::size_t columnCount;
  const std::string_view* cells;  // row by row
  std::size_t rowCount;
};

// A column of one table, found by its name.
struct FactsColumn {
  std::size_t index;
  std::string_view name;
};

// Reads cells by column. The tables are the program's own, so a column that is missing or a cell
// that does not hold what its reader expects is a fault of the program: std::logic_error, naming
// the file, its line and the column.
class FactsReader {
 public:
  explicit FactsReader(const FactsTable& table) : table_(table) {}

  std::size_t Rows() const { return table_.rowCount; }
  FactsColumn Column(std::string_view name) const;

  std::string_view Text(std::size_t row, FactsColumn column) const;
  std::int32_t Number(std::size_t row, FactsColumn column) const;                  // decimal, maybe signed
  std::optional<std::int32_t> NumberOrNone(std::size_t row, FactsColumn column) const;  // none: empty cell
  std::uint32_t HexNumber(std::size_t row, FactsColumn column) const;               // hexadecimal digits
  // The first of the two words is true, the second false: ("yes", "no"), ("TRUE", "FALSE").
  bool Either(std::size_t row, FactsColumn column, std::string_view yes, std::string_view no) const;
  Games GamesOf(std::size_t row, FactsColumn column) const;  // "both", "diablo", "hellfire"
  // A decimal number that is part of the cell, for cells that hold a list.
  std::int32_t NumberIn(std::string_view part, std::size_t row, FactsColumn column) const;

  [[noreturn]] void Fault(std::size_t row, FactsColumn column, const std::string& what) const;

 private:
  std::int64_t Digits(std::string_view text, std::size_t row, FactsColumn column, int base) const;

  FactsTable table_;
};

}  // namespace kelvorn
