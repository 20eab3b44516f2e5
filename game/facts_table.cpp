/*
 * Finds cells of a text table by row and column and turns them into numbers, truth values or
 * games. A caller first gets a FactsColumn from Column and passes it to the typed getters, which
 * fetch the cell through Text and check it before giving a value. A cell that does not fit ends in
 * Fault, which throws with the cell's place.
 */
#include "game/facts_table.h"

#include <limits>
#include <stdexcept>

namespace kelvorn {

// The result keeps the caller's name rather than the table's, so that text must live as long as
// the column, as a string literal does.
FactsColumn FactsReader::Column(std::string_view name) const {
  for (std::size_t i = 0; i < table_.columnCount; ++i) {
    if (table_.columns[i] == name) return {i, name};
  }
  throw std::logic_error(std::string(table_.file) + ": no column " + std::string(name));
}

// Cells lie row after row in one run: with 5 columns, row 2 and column 3 is cell 13. The row must
// be below Rows().
std::string_view FactsReader::Text(std::size_t row, FactsColumn column) const {
  return table_.cells[row * table_.columnCount + column.index];
}

void FactsReader::Fault(std::size_t row, FactsColumn column, const std::string& what) const {
  // Line 1 is the header.
  throw std::logic_error(std::string(table_.file) + ":" + std::to_string(row + 2) + ": " + std::string(column.name) +
                         " " + what);
}

namespace {

// Gives hexadecimal values whatever the base, so the caller must turn away digits not below its
// base: A is 10, which decimal refuses.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// More digits than this are out of any range the tables use, and keep the sum within 64 bits.
constexpr std::size_t mostDigits = 10;

}  // namespace

// Digits only, after a "-" where the number is decimal: the tables write no blanks, "+" or "0x".
std::int64_t FactsReader::Digits(std::string_view text, std::size_t row, FactsColumn column, int base) const {
  // In base 16 a minus stays among the digits and is refused there.
  const bool negative = base == 10 && !text.empty() && text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  const std::string quoted = "\"" + std::string(text) + "\"";
  if (digits.empty()) Fault(row, column, quoted + " is not a number");
  if (digits.size() > mostDigits) Fault(row, column, quoted + " is out of range");
  std::int64_t number = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c);
    if (digit < 0 || digit >= base) Fault(row, column, quoted + " is not a number");
    // In base 16, 1F goes from 0 to 1 and then to 1 * 16 + 15 = 31.
    number = number * base + digit;
  }
  return negative ? -number : number;
}

std::int32_t FactsReader::NumberIn(std::string_view part, std::size_t row, FactsColumn column) const {
  const std::int64_t number = Digits(part, row, column, 10);
  // Ten digits can exceed 32 bits, as 3000000000 does for a signed number, so the range is tested
  // before narrowing.
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    Fault(row, column, "\"" + std::string(part) + "\" is out of range");
  }
  return static_cast<std::int32_t>(number);
}

std::int32_t FactsReader::Number(std::size_t row, FactsColumn column) const {
  return NumberIn(Text(row, column), row, column);
}

// Only a wholly empty cell counts as none; a cell holding a blank goes on to Number and faults.
std::optional<std::int32_t> FactsReader::NumberOrNone(std::size_t row, FactsColumn column) const {
  if (Text(row, column).empty()) return std::nullopt;
  return Number(row, column);
}

std::uint32_t FactsReader::HexNumber(std::size_t row, FactsColumn column) const {
  const std::string_view cell = Text(row, column);
  const std::int64_t number = Digits(cell, row, column, 16);
  // Digits lets ten hexadecimal digits through, while eight fill 32 bits. It gives no negative
  // number in base 16, so one limit is enough.
  if (number > std::numeric_limits<std::uint32_t>::max()) Fault(row, column, "\"" + std::string(cell) + "\" is out of range");
  return static_cast<std::uint32_t>(number);
}

bool FactsReader::Either(std::size_t row, FactsColumn column, std::string_view yes, std::string_view no) const {
  const std::string_view cell = Text(row, column);
  if (cell == yes) return true;
  if (cell == no) return false;
  Fault(row, column, "\"" + std::string(cell) + "\" is neither " + std::string(yes) + " nor " + std::string(no));
}

Games FactsReader::GamesOf(std::size_t row, FactsColumn column) const {
  const std::string_view cell = Text(row, column);
  if (cell == "both") return Games::Both;
  if (cell == "diablo") return Games::Diablo;
  if (cell == "hellfire") return Games::Hellfire;
  Fault(row, column, "\"" + std::string(cell) + "\" names no game");
}

}  // namespace kelvorn
