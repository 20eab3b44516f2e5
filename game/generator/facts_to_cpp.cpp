// Turns the game's tables (game/facts/*.tsv) into C++ at build time: each table becomes an array
// of its header's column names and an array of its cells, row by row, as a FactsTable named after
// the file ("base_items.tsv" -> BaseItemsTsv). What the cells mean is game/'s typed tables' business;
// this tool only makes sure that every row has as many cells as the header has columns, so that a
// malformed table stops the build with its file and line.
//
//   facts_to_cpp HEADER SOURCE TABLE.tsv...
//
// Nothing is written unless every table is well formed.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvorn {

namespace {

constexpr char generatedHeaderName[] = "game/facts_data.h";

struct Table {
  std::string file;   // as given, for messages
  std::string name;   // BaseItemsTsv
  std::vector<std::string> columns;
  std::vector<std::string> cells;  // row by row
};

// A malformed table, in the form "file:line: what", which editors and build logs link to.
class TableError : public std::runtime_error {
 public:
  TableError(const std::string& file, std::size_t line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

std::vector<std::string> CellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
    cells.push_back(line.substr(from, tab - from));
  }
  cells.push_back(line.substr(from));
  return cells;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "base_items.tsv" -> "BaseItemsTsv".
std::string VariableName(const std::string& fileName) {
  std::string name;
  bool wordStart = true;
  for (const char c : fileName) {
    if (c == '_' || c == '.') {
      wordStart = true;
      continue;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) throw std::runtime_error(fileName + ": a table's name takes letters, digits and _ only");
    if (name.empty() && digit) throw std::runtime_error(fileName + ": a table's name starts with a letter");
    name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return name;
}

std::string Counted(std::size_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

Table ReadTable(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  Table table{path, VariableName(BaseName(path)), {}, {}};
  std::string line;
  if (!std::getline(file, line)) throw TableError(path, 1, "no header line");
  table.columns = CellsOf(line);
  std::set<std::string> seen;
  for (const std::string& column : table.columns) {
    if (column.empty()) throw TableError(path, 1, "a column without a name");
    if (!seen.insert(column).second) throw TableError(path, 1, "two columns are called " + column);
  }
  for (std::size_t number = 2; std::getline(file, line); ++number) {
    const std::vector<std::string> cells = CellsOf(line);
    if (cells.size() != table.columns.size()) {
      throw TableError(path, number, Counted(cells.size(), "cell") + ", but the header has " +
                                         Counted(table.columns.size(), "column"));
    }
    table.cells.insert(table.cells.end(), cells.begin(), cells.end());
  }
  return table;
}

// Octal escapes for everything but printable ASCII: unlike "\x", they end after three digits, so
// the character after one can never be read as part of it.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      literal += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    }
  }
  return literal + "\"";
}

void WriteList(std::ostream& out, const std::vector<std::string>& texts, std::size_t perLine) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out << (i % perLine == 0 ? "\n    " : " ") << Literal(texts[i]) << ',';
  }
  out << '\n';
}

std::string HeaderText(const std::vector<Table>& tables) {
  std::ostringstream out;
  out << "#pragma once\n"
         "// This is a generated file! Edit the tables in game/facts/ instead.\n\n"
         "#include \"game/facts_table.h\"\n\n"
         "namespace kelvorn::facts {\n\n";
  for (const Table& table : tables) out << "extern const FactsTable " << table.name << ";\n";
  out << "\n}  // namespace kelvorn::facts\n";
  return out.str();
}

std::string SourceText(const std::vector<Table>& tables) {
  std::ostringstream out;
  out << "// This is a generated file! Edit the tables in game/facts/ instead.\n\n"
         "#include \""
      << generatedHeaderName
      << "\"\n\n"
         "namespace kelvorn::facts {\n\n"
         "namespace {\n";
  for (const Table& table : tables) {
    out << "\nconstexpr std::string_view " << table.name << "Columns[] = {";
    WriteList(out, table.columns, table.columns.size());
    out << "};\n";
    // A table with a header only still needs an array to point at.
    out << "constexpr std::string_view " << table.name << "Cells[] = {";
    if (table.cells.empty()) out << "\"\"";
    WriteList(out, table.cells, table.columns.size());
    out << "};\n";
  }
  out << "\n}  // namespace\n";
  for (const Table& table : tables) {
    out << "\nconst FactsTable " << table.name << "{" << Literal(BaseName(table.file)) << ", " << table.name
        << "Columns, " << table.columns.size() << ", " << table.name << "Cells, "
        << table.cells.size() / table.columns.size() << "};\n";
  }
  out << "\n}  // namespace kelvorn::facts\n";
  return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

}  // namespace kelvorn

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: facts_to_cpp HEADER SOURCE TABLE.tsv...\n";
    return 2;
  }
  try {
    std::vector<kelvorn::Table> tables;
    for (int i = 3; i < argc; ++i) tables.push_back(kelvorn::ReadTable(argv[i]));
    kelvorn::WriteFile(argv[1], kelvorn::HeaderText(tables));
    kelvorn::WriteFile(argv[2], kelvorn::SourceText(tables));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
