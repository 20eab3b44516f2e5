// Turns the game's tables (game/facts/*.tsv, each with its schema beside it) into C++ at build
// time: each table becomes a header TABLE.h of typed rows, constexpr, for game/'s own readers, and the
// codes its "names" columns name become constexpr constants in game/game_codes.h (ITYPE_SWORD), so
// that the rules of game/ name a code and never write its number a second time. A table that
// breaks its schema stops the build with the cell's file, line and column (typed_table.h).
//
//   facts_to_cpp CODES_HEADER TABLES_FOLDER TABLE.tsv...
//
// A table may name the codes of tables given before it. Nothing is written unless every table fits.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/generator/cpp_literal.h"
#include "game/generator/game_text_cpp.h"
#include "game/generator/typed_table.h"

namespace kelvorn::facts_generator {

namespace {

// "base_items" -> "BaseItems"; "min_dam" -> "minDam" when `firstUpper` is false.
std::string Camel(const std::string& name, bool firstUpper) {
  std::string camel;
  bool wordStart = firstUpper;
  for (const char c : name) {
    if (c == '_') {
      wordStart = true;
      continue;
    }
    camel += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return camel;
}

std::string MemberName(const std::string& column) {
  const std::string name = Camel(column, false);
  // The one keyword among the tables' columns.
  return name == "enum" ? "enumName" : name;
}

std::string EnumName(const TypedTable& table, const ColumnType& column) {
  return Camel(table.name, true) + Camel(column.column, true);
}

// -2147483648 is not a literal of int: it is the negation of one too large for it.
std::string Int32(std::int64_t number) { return number == INT32_MIN ? "-2147483647 - 1" : std::to_string(number); }

std::string Hex(std::int64_t number) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << number << "u";
  return out.str();
}

std::string CppType(const TypedTable& table, const ColumnType& column) {
  switch (column.type) {
    case CellType::Text:
    case CellType::GameText:
    case CellType::Names: return "std::string_view";
    case CellType::Number: return "std::int32_t";
    case CellType::NumberOrNone: return "std::optional<std::int32_t>";
    case CellType::Hex: return "std::uint32_t";
    case CellType::Games: return "Games";
    case CellType::Bool: return "bool";
    case CellType::OneOf:
      return column.orNone ? "std::optional<" + EnumName(table, column) + ">" : EnumName(table, column);
    case CellType::Code: return "std::int32_t";
    case CellType::Calls: return "FactsCalls";
    case CellType::Unread: break;
  }
  return "";
}

std::string CallsName(const TypedTable& table, const ColumnType& column) {
  return Camel(table.name, true) + Camel(column.column, true) + "Calls";
}

std::string ValueOf(const TypedTable& table, const ColumnType& column, const Cell& cell, std::size_t& callsBefore) {
  switch (column.type) {
    case CellType::Text:
    case CellType::GameText:
    case CellType::Names: return Literal(cell.text);
    case CellType::Number:
    case CellType::Code: return Int32(cell.number);
    case CellType::NumberOrNone: return cell.none ? "std::nullopt" : Int32(cell.number);
    case CellType::Hex: return Hex(cell.number);
    case CellType::Games: return "Games::" + Camel(cell.text, true);
    case CellType::Bool: return cell.number != 0 ? "true" : "false";
    case CellType::OneOf: return cell.none ? "std::nullopt" : EnumName(table, column) + "::" + cell.text;
    case CellType::Calls: {
      if (cell.calls.empty()) return "FactsCalls{nullptr, 0}";
      const std::string value = "FactsCalls{" + CallsName(table, column) + " + " + std::to_string(callsBefore) + ", " +
                                std::to_string(cell.calls.size()) + "}";
      callsBefore += cell.calls.size();
      return value;
    }
    case CellType::Unread: break;
  }
  return "";
}

void WriteCalls(std::ostream& out, const TypedTable& table, std::size_t column) {
  std::ostringstream calls;
  for (const std::vector<Cell>& row : table.rows) {
    for (const Call& call : row[column].calls) {
      calls << "    {" << Int32(call.code) << ", " << Literal(call.name) << ", " << call.param1 << ", " << call.param2
            << "},\n";
    }
  }
  if (calls.str().empty()) return;
  out << "inline constexpr FactsCall " << CallsName(table, table.columns[column]) << "[] = {\n"
      << calls.str() << "};\n\n";
}

bool HasGameTexts(const TypedTable& table) {
  for (const ColumnType& column : table.columns) {
    if (column.type == CellType::GameText) return true;
  }
  return false;
}

// A game text column's texts compiled, row by row, beside the rows: the compiled texts are no
// constexpr values, and are made when first asked for, so that a program that prints none does not
// make them as it starts.
void WriteCompiledTexts(std::ostream& out, const TypedTable& table, std::size_t column) {
  out << "\n// The " << table.columns[column].column << " column compiled for each game, row by row.\n"
      << "inline const std::vector<PerGame<GameText>>& " << Camel(table.name, true)
      << Camel(table.columns[column].column, true) << "Compiled() {\n"
      << "  static const std::vector<PerGame<GameText>> texts{\n";
  for (const std::vector<Cell>& row : table.rows) {
    const std::vector<GameText>& texts = row[column].texts;
    out << "      {" << GameTextCpp(texts[0]) << ",\n       " << GameTextCpp(texts[1]) << "},\n";
  }
  out << "  };\n  return texts;\n}\n";
}

std::string TableHeader(const TypedTable& table) {
  const std::string type = Camel(table.name, true);
  std::ostringstream out;
  out << "#pragma once\n"
         "// This is a generated file! Edit game/facts/"
      << table.name << ".tsv and its schema instead.\n\n"
      << "#include \"game/facts_types.h\"\n"
      << (HasGameTexts(table) ? "#include \"game/game_text.h\"\n" : "")
      << "\n"
         "namespace kelvorn::facts {\n\n";
  for (const ColumnType& column : table.columns) {
    if (column.type != CellType::OneOf) continue;
    out << "enum class " << EnumName(table, column) << " : std::uint8_t {";
    for (const std::string& word : column.words) out << ' ' << word << ',';
    out << " };\n\n";
  }
  out << "struct " << type << "Row {\n";
  for (const ColumnType& column : table.columns) {
    if (column.type != CellType::Unread)
      out << "  " << CppType(table, column) << ' ' << MemberName(column.column) << ";\n";
  }
  out << "};\n\n";
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    if (table.columns[column].type == CellType::Calls) WriteCalls(out, table, column);
  }
  std::vector<std::size_t> callsBefore(table.columns.size(), 0);
  out << "inline constexpr " << type << "Row " << type << "Rows[] = {\n";
  for (const std::vector<Cell>& row : table.rows) {
    out << "    {";
    const char* separator = "";
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      if (table.columns[column].type == CellType::Unread) continue;
      out << separator << ValueOf(table, table.columns[column], row[column], callsBefore[column]);
      separator = ", ";
    }
    out << "},\n";
  }
  out << "};\n";
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    if (table.columns[column].type == CellType::GameText) WriteCompiledTexts(out, table, column);
  }
  out << "\n}  // namespace kelvorn::facts\n";
  return out.str();
}

std::string CodesHeader(const std::vector<TypedTable>& tables) {
  std::ostringstream out;
  out << "#pragma once\n"
         "// This is a generated file! Edit the tables in game/facts/ instead.\n"
         "// The game's codes by the names its own source gives them, from the tables that name them.\n\n"
         "#include <cstdint>\n\n"
         "namespace kelvorn::codes {\n";
  std::map<std::string, std::string> fileOf;
  for (const TypedTable& table : tables) {
    if (table.codes.empty()) continue;
    out << "\n// " << table.name << ".tsv\n";
    for (const auto& [name, code] : table.codes) {
      const auto [place, added] = fileOf.emplace(name, table.file);
      if (!added) throw std::runtime_error(table.file + ": " + name + " is a code of " + place->second + " already");
      out << "constexpr " << (code.hex ? "std::uint32_t " : "std::int32_t ") << name << " = "
          << (code.hex ? Hex(code.value) : Int32(code.value)) << ";\n";
    }
  }
  out << "\n}  // namespace kelvorn::codes\n";
  return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace

}  // namespace kelvorn::facts_generator

int main(int argc, char** argv) {
  using namespace kelvorn::facts_generator;
  if (argc < 4) {
    std::cerr << "usage: facts_to_cpp CODES_HEADER TABLES_FOLDER TABLE.tsv...\n";
    return 2;
  }
  try {
    std::vector<TypedTable> tables;
    for (int i = 3; i < argc; ++i) tables.push_back(ReadTypedTable(argv[i], tables));
    const std::string codes = CodesHeader(tables);
    const std::filesystem::path codesHeader = argv[1], tablesFolder = argv[2];
    std::filesystem::create_directories(tablesFolder);
    for (const TypedTable& table : tables) WriteFile(tablesFolder / (table.name + ".h"), TableHeader(table));
    if (codesHeader.has_parent_path()) std::filesystem::create_directories(codesHeader.parent_path());
    WriteFile(codesHeader, codes);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
