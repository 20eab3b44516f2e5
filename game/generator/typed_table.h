#pragma once
// A table of game/facts/ read against its schema (TABLE.schema beside TABLE.tsv): every cell is
// checked against its column's type, so that a table that breaks its schema stops the build with
// the file, line and column of the cell ("file:line:column: ..."), as compilers report.
//
// A schema is itself a table with the columns "column" and "type", one row per column of the
// table, in the table's order. The types:
//   text                  any text
//   number [MIN..MAX]     a decimal number of 32 bits, maybe within a range
//   number or none        the same, or an empty cell
//   hex                   hexadecimal digits, 32 bits
//   games                 both, diablo or hellfire
//   bool YES NO           one of the two words: YES is true
//   one of WORD...        one of the words, an enum of the table's own; "one of A B or none"
//                         allows an empty cell too
//   code TABLE            the name of one of TABLE's codes, written as the code's value
//   calls TABLE           "NAME(p1,p2); NAME(p1,p2)" with NAME one of TABLE's codes; may be empty
//   names COLUMN          the name of the row's code, whose value is COLUMN's (empty: no code);
//                         the codes are constexpr in game/game_codes.h
//   game text             a text in the notation of game/game_text.h, compiled for each game
//   unread                kept in the file for people, not in the program

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_text.h"

namespace kelvorn::facts_generator {

class TableError : public std::runtime_error {
 public:
  TableError(const std::string& file, std::size_t line, std::size_t column, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what) {}
};

enum class CellType : std::uint8_t {
  Text,
  Number,
  NumberOrNone,
  Hex,
  Games,
  Bool,
  OneOf,
  Code,
  Calls,
  Names,
  GameText,
  Unread
};

struct ColumnType {
  std::string column;
  CellType type = CellType::Text;
  std::vector<std::string> words;  // Bool: yes, no; OneOf: the words
  std::string other;               // Code, Calls: the table; Names: the value column
  bool orNone = false;             // OneOf: an empty cell is none
  std::int64_t least = INT32_MIN;  // Number
  std::int64_t most = INT32_MAX;
};

// A code named by a table's "names" column.
struct Code {
  std::int64_t value;
  bool hex;  // a bit of a hex column: unsigned
};

struct Call {
  std::string name;
  std::int64_t code;
  std::int32_t param1;
  std::int32_t param2;
};

struct Cell {
  std::string text;         // as written (Text, Names, OneOf)
  std::int64_t number = 0;  // Number, Hex, Code, Bool (0, 1)
  bool none = false;        // NumberOrNone, OneOf: empty
  std::vector<Call> calls;
  std::vector<GameText> texts;  // GameText: Diablo's, then Hellfire's
};

struct TypedTable {
  std::string file;  // as given, for messages
  std::string name;  // "base_items"
  std::vector<ColumnType> columns;
  std::vector<std::vector<Cell>> rows;
  std::map<std::string, Code> codes;  // by name, of its "names" column
};

// Reads TABLE.tsv and TABLE.schema; `known` are the tables read before, whose codes "code" and
// "calls" columns may name.
TypedTable ReadTypedTable(const std::string& path, const std::vector<TypedTable>& known);

}  // namespace kelvorn::facts_generator
