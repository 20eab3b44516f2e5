/*
 * Turns a tab-separated table and its schema into typed rows, stopping at the first thing that
 * does not fit. ReadTypedTable takes the schema first, holds the header against it, then converts
 * the rows cell by cell and collects the codes each row names. The parsers of types and cells
 * throw std::invalid_argument with no place in it; their callers, which know the line and the
 * cell, turn that into a TableError. Columns that refer to another table's codes look them up
 * among the tables passed in, so those must be read earlier.
 */
#include "game/generator/typed_table.h"

#include <fstream>
#include <set>

namespace kelvorn::facts_generator {

namespace {

// An empty text gives one empty part, never none, so callers may read the first part unasked. Two
// separators in a row give an empty part between them. The separator must not be empty, or the
// search would not move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

std::string Counted(std::size_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The lines of a tab-separated file, each split into its cells.
std::vector<std::vector<std::string>> LinesOf(const std::string& path) {
  // Binary mode hands over the bytes as they are, so a carriage return before the line end would
  // stay in the last cell.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(Split(line, "\t"));
  if (lines.empty()) throw TableError(path, 1, 1, "no header line");
  return lines;
}

// Where a cell starts in its line, counted from 1 as editors count.
std::size_t ColumnOf(const std::vector<std::string>& cells, std::size_t index) {
  // Cells "ab" and "c" put the second at 1 + 2 + 1 = 4, the added 1 being the tab. Sizes are
  // bytes, so a character of several bytes counts as several columns.
  std::size_t column = 1;
  for (std::size_t i = 0; i < index; ++i) column += cells[i].size() + 1;
  return column;
}

bool IsName(const std::string& word) {
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return false;
  for (const char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// Reads the whole text as digits of base 10 or 16 and throws on anything else, a plus sign or a
// space included. Only base 10 takes a minus: in base 16 it reaches the digit check and is
// refused. "1f" in base 16 gives 1 * 16 + 15 = 31.
std::int64_t NumberOf(const std::string& text, int base) {
  const bool negative = base == 10 && !text.empty() && text[0] == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  // More digits than this are out of any 32-bit range, and keep the sum within 64 bits.
  if (digits.empty() || digits.size() > 10) throw std::invalid_argument("digits");
  std::int64_t number = 0;
  for (const char c : digits) {
    // A character that is no digit becomes `base` itself, which the next check refuses, as it does
    // an "a" in base 10.
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : base;
    if (digit >= base) throw std::invalid_argument("digits");
    number = number * base + digit;
  }
  return negative ? -number : number;
}

// Parses a schema's type into the fields CellOf goes by; a text that fits no form throws. "number
// or none" must be compared whole before the plain "number", which would refuse its two further
// words as too many arguments.
ColumnType TypeOf(const std::string& column, const std::string& type) {
  const std::vector<std::string> words = Split(type, " ");
  const std::string& kind = words[0];
  const std::size_t arguments = words.size() - 1;
  ColumnType typed;
  typed.column = column;
  typed.words.assign(words.begin() + 1, words.end());
  const auto expect = [&](bool fits) {
    if (!fits) throw std::invalid_argument("\"" + type + "\" is no type");
  };
  if (type == "game text") {
    typed.type = CellType::GameText;
  } else if (kind == "text" || kind == "games" || kind == "hex" || kind == "unread") {
    expect(arguments == 0);
    typed.type = kind == "text"    ? CellType::Text
                 : kind == "games" ? CellType::Games
                 : kind == "hex"   ? CellType::Hex
                                   : CellType::Unread;
  } else if (type == "number or none") {
    typed.type = CellType::NumberOrNone;
  } else if (kind == "number") {
    typed.type = CellType::Number;
    expect(arguments <= 1);
    if (arguments == 1) {
      // "0..63" splits into 0 and 63, and both ends are allowed values.
      const std::vector<std::string> range = Split(words[1], "..");
      expect(range.size() == 2);
      typed.least = NumberOf(range[0], 10);
      typed.most = NumberOf(range[1], 10);
    }
  } else if (kind == "bool") {
    typed.type = CellType::Bool;
    expect(arguments == 2);
  } else if (kind == "one" && arguments >= 2 && words[1] == "of") {
    typed.type = CellType::OneOf;
    typed.words.erase(typed.words.begin());
    // With "one of A B or none" the words are now A, B, or, none, and the last two are cut off to
    // leave A and B. More than two must be there for that, so "one of or none" is a choice between
    // the words "or" and "none".
    if (typed.words.size() > 2 && typed.words.back() == "none" && typed.words[typed.words.size() - 2] == "or") {
      typed.orNone = true;
      typed.words.resize(typed.words.size() - 2);
    }
    for (const std::string& word : typed.words) expect(IsName(word));
  } else if (kind == "code" || kind == "calls" || kind == "names") {
    expect(arguments == 1);
    typed.type = kind == "code" ? CellType::Code : kind == "calls" ? CellType::Calls : CellType::Names;
    typed.other = words[1];
  } else {
    expect(false);
  }
  return typed;
}

std::vector<ColumnType> ReadSchema(const std::string& path) {
  const std::vector<std::vector<std::string>> lines = LinesOf(path);
  if (lines[0] != std::vector<std::string>{"column", "type"}) {
    throw TableError(path, 1, 1, "a schema's header is \"column<TAB>type\"");
  }
  std::vector<ColumnType> columns;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string>& cells = lines[line];
    if (cells.size() != 2) throw TableError(path, line + 1, 1, "a schema's row is a column and its type");
    try {
      columns.push_back(TypeOf(cells[0], cells[1]));
    } catch (const std::invalid_argument& error) {
      throw TableError(path, line + 1, ColumnOf(cells, 1), error.what());
    }
  }
  return columns;
}

const TypedTable& TableNamed(const std::string& name, const std::vector<TypedTable>& known) {
  for (const TypedTable& table : known) {
    if (table.name == name) return table;
  }
  throw std::invalid_argument("names codes of " + name + ", which is not among the tables before this one");
}

const Code& CodeNamed(const std::string& name, const TypedTable& table) {
  const auto found = table.codes.find(name);
  if (found == table.codes.end()) throw std::invalid_argument(Quoted(name) + " is no code of " + table.name);
  return found->second;
}

std::int32_t Parameter(const std::string& text) {
  const std::int64_t number = NumberOf(text, 10);
  // NumberOf lets through ten digits, up to 9999999999, so the cast needs this check first.
  if (number < INT32_MIN || number > INT32_MAX) throw std::invalid_argument("out of range");
  return static_cast<std::int32_t>(number);
}

// "IPL_STR(10,10); IPL_SETDAM(4,24)".
std::vector<Call> CallsOf(const std::string& text, const TypedTable& table) {
  std::vector<Call> calls;
  if (text.empty()) return calls;
  for (const std::string& call : Split(text, "; ")) {
    // For "IPL_STR(10,10)" these are 7, 10 and 13, in a text of 14. The first closing bracket must
    // be the last character, so nothing can follow it; a second comma ends up in the second
    // parameter, where NumberOf refuses it.
    const std::size_t open = call.find('('), comma = call.find(','), close = call.find(')');
    if (open == std::string::npos || comma < open || comma == std::string::npos || close != call.size() - 1 ||
        comma > close) {
      throw std::invalid_argument(Quoted(call) + " is not NAME(param1,param2)");
    }
    const std::string name = call.substr(0, open);
    try {
      calls.push_back({name, CodeNamed(name, table).value, Parameter(call.substr(open + 1, comma - open - 1)),
                       Parameter(call.substr(comma + 1, close - comma - 1))});
    } catch (const std::invalid_argument&) {
      // Replaces the narrower message, so that a wrong code or parameter is shown with its whole
      // call.
      throw std::invalid_argument(Quoted(call) + " is not NAME(param1,param2) with a code of " + table.name);
    }
  }
  return calls;
}

// Checks a text against its column's type and fills the fields that type uses; the others stay at
// their defaults, while the text itself is kept for every type.
Cell CellOf(const std::string& text, const ColumnType& type, const std::vector<TypedTable>& known) {
  Cell cell;
  cell.text = text;
  const auto numberIn = [&](int base, std::int64_t least, std::int64_t most) {
    try {
      cell.number = NumberOf(text, base);
    } catch (const std::invalid_argument&) {
      throw std::invalid_argument(Quoted(text) + " is not a number");
    }
    if (cell.number < least || cell.number > most) throw std::invalid_argument(Quoted(text) + " is out of range");
  };
  switch (type.type) {
    case CellType::Text:
    case CellType::Unread: break;
    case CellType::NumberOrNone:
      // An empty cell leaves number at 0, so none must be asked before number is used.
      cell.none = text.empty();
      if (!cell.none) numberIn(10, INT32_MIN, INT32_MAX);
      break;
    case CellType::Number: numberIn(10, type.least, type.most); break;
    // The unsigned range makes "80000000" 2147483648 and not a negative number.
    case CellType::Hex: numberIn(16, 0, UINT32_MAX); break;
    case CellType::Games:
      if (text != "both" && text != "diablo" && text != "hellfire") {
        throw std::invalid_argument(Quoted(text) + " names no game");
      }
      break;
    case CellType::Bool:
      if (text != type.words[0] && text != type.words[1]) {
        throw std::invalid_argument(Quoted(text) + " is neither " + type.words[0] + " nor " + type.words[1]);
      }
      cell.number = text == type.words[0] ? 1 : 0;
      break;
    case CellType::OneOf: {
      cell.none = text.empty() && type.orNone;
      // An allowed empty cell counts as found from the start, so the words need not hold an empty
      // one.
      bool found = cell.none;
      for (const std::string& word : type.words) found = found || word == text;
      if (!found) throw std::invalid_argument(Quoted(text) + " is none of its words");
      break;
    }
    case CellType::Code: cell.number = CodeNamed(text, TableNamed(type.other, known)).value; break;
    case CellType::Calls: cell.calls = CallsOf(text, TableNamed(type.other, known)); break;
    case CellType::GameText:
      try {
        cell.texts = {CompileGameText(text, ItemFormat::Itm), CompileGameText(text, ItemFormat::Hif)};
      } catch (const std::logic_error& error) {
        // Passed on as the type that ReadTypedTable catches, so that the message gets its file,
        // line and column.
        throw std::invalid_argument(error.what());
      }
      break;
    case CellType::Names:
      if (!text.empty() && !IsName(text)) throw std::invalid_argument(Quoted(text) + " is not a name");
      break;
  }
  return cell;
}

std::size_t IndexOf(const std::vector<ColumnType>& columns, const std::string& name) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].column == name) return i;
  }
  return columns.size();
}

// The codes of the row's "names" column, checked once the row's cells are.
void AddCodes(TypedTable& table, const std::vector<std::string>& cells, std::size_t line) {
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnType& type = table.columns[i];
    if (type.type != CellType::Names || cells[i].empty()) continue;
    const std::size_t valueColumn = IndexOf(table.columns, type.other);
    // A missing value column passes for Text and so fails the check below. The fault is the
    // schema's and not the cell's, yet it shows only once a row names a code.
    const CellType valueType = valueColumn < table.columns.size() ? table.columns[valueColumn].type : CellType::Text;
    if (valueType != CellType::Number && valueType != CellType::Hex) {
      throw TableError(table.file, 1, 1, type.column + " names codes of " + type.other + ", which holds no numbers");
    }
    // Takes the number already read from the last row, so the row must be in the table before this
    // is called. The value column may stand on either side of the names.
    const Code code{table.rows.back()[valueColumn].number, valueType == CellType::Hex};
    // emplace leaves an existing code alone: rows may repeat a name with the same value, and only
    // a different value is an error.
    const auto [place, added] = table.codes.emplace(cells[i], code);
    if (!added && place->second.value != code.value) {
      throw TableError(table.file, line, ColumnOf(cells, i), Quoted(cells[i]) + " names two codes");
    }
  }
}

std::string TableName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string extension = ".tsv";
  // The length check also keeps the subtractions from wrapping and refuses a bare ".tsv".
  // "game/facts/base_items.tsv" gives "base_items".
  if (name.size() <= extension.size() || name.substr(name.size() - extension.size()) != extension ||
      !IsName(name.substr(0, name.size() - extension.size()))) {
    throw std::runtime_error(path + ": a table's name is letters, digits and _, and ends in .tsv");
  }
  return name.substr(0, name.size() - extension.size());
}

}  // namespace

TypedTable ReadTypedTable(const std::string& path, const std::vector<TypedTable>& known) {
  TypedTable table{path, TableName(path), {}, {}, {}};
  // The four characters cut off are the ".tsv" that TableName has already made sure of.
  const std::string schemaPath = path.substr(0, path.size() - 4) + ".schema";
  table.columns = ReadSchema(schemaPath);
  const std::vector<std::vector<std::string>> lines = LinesOf(path);
  const std::vector<std::string>& header = lines[0];
  // Runs to the end of the longer list, with an empty name for the side that has run out.
  for (std::size_t i = 0; i < header.size() || i < table.columns.size(); ++i) {
    const std::string name = i < header.size() ? header[i] : "";
    const std::string wanted = i < table.columns.size() ? table.columns[i].column : "";
    if (name != wanted) {
      // A column missing at the end is where its cell would start.
      const std::size_t at =
          i < header.size() ? ColumnOf(header, i) : ColumnOf(header, i - 1) + header[i - 1].size() + 1;
      throw TableError(path, 1, at,
                       "column " + Quoted(name) + ", but " + schemaPath + " has " + Quoted(wanted) + " here");
    }
  }
  std::set<std::string> seen;
  for (const ColumnType& type : table.columns) {
    // A column the program reads becomes a member of the row, so its name must be one; the others
    // only need to be told apart.
    if ((type.type != CellType::Unread && !IsName(type.column)) || !seen.insert(type.column).second) {
      throw TableError(schemaPath, 1, 1, Quoted(type.column) + " is not a column name of its own");
    }
  }
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string>& cells = lines[line];
    if (cells.size() != header.size()) {
      throw TableError(path, line + 1, 1,
                       Counted(cells.size(), "cell") + ", but the header has " + Counted(header.size(), "column"));
    }
    std::vector<Cell> row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      try {
        row.push_back(CellOf(cells[i], table.columns[i], known));
      } catch (const std::invalid_argument& error) {
        throw TableError(path, line + 1, ColumnOf(cells, i), table.columns[i].column + ": " + error.what());
      }
    }
    table.rows.push_back(std::move(row));
    AddCodes(table, cells, line + 1);
  }
  return table;
}

}  // namespace kelvorn::facts_generator
