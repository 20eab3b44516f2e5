#pragma once
// A catalogue of the shape the editor expects, built in code: entry lines "XX - line N" where the
// fixed blocks lie, then the marker blocks with entries "XX - <marker><n>".

#include <string>
#include <utility>
#include <vector>

#include "items/encodings.h"

namespace kelvorn {

inline std::vector<std::string> ShapedCatalogue(int magicStuff, int powers, int types, int uniques) {
  std::vector<std::string> lines(333, "-- free");
  const std::pair<int, int> blocks[] = {{2, 8},   {10, 15}, {17, 22},  {24, 32},
                                        {34, 42}, {44, 51}, {53, 279}, {280, 332}};
  for (const auto& [first, last] : blocks) {
    for (int line = first; line <= last; ++line) {
      lines[line] = HexCodeText((line - first) % 256) + " - line " + std::to_string(line);
    }
  }
  lines.push_back("-- notes after the fixed part");
  const std::pair<char, int> markerBlocks[] = {{'%', magicStuff}, {'#', powers}, {'$', types}, {'*', uniques}};
  for (const auto& [marker, size] : markerBlocks) {
    lines.push_back(std::string(1, marker) + " block");
    for (int i = 0; i < size; ++i) lines.push_back(HexCodeText(i) + " - " + marker + std::to_string(i));
  }
  lines.push_back("& end");
  lines.push_back("-- free after the end");
  return lines;
}

inline std::string CatalogueText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace kelvorn
