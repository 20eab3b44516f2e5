#include "catalogue/catalogue.h"

#include <algorithm>
#include <new>

#include "catalogue/data_folder.h"
#include "files/file_errors.h"
#include "files/text_file.h"

namespace kelvorn {

std::vector<std::string> Catalogue;
SectionMarkLines SectionMarks;

namespace {

struct MarkerCharacter {
  char character;
  int SectionMarkLines::*line;
};

constexpr MarkerCharacter markerCharacters[] = {
    {'%', &SectionMarkLines::percent}, {'#', &SectionMarkLines::hash},      {'$', &SectionMarkLines::dollar},
    {'*', &SectionMarkLines::star},    {'&', &SectionMarkLines::ampersand},
};

}  // namespace

int SectionMarkLines::LineOf(SectionMarker marker) const {
  return this->*markerCharacters[static_cast<int>(marker)].line;
}

std::vector<std::string> SplitCatalogueText(std::string_view text) {
  const auto nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);

  // The next CR and the next LF are each searched for again only once the line start has passed
  // them, so a catalogue of millions of lines splits in one pass whatever its line breaks.
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t nextCr = text.find('\r');
  std::size_t nextLf = text.find('\n');
  while (start < text.size()) {
    if (nextCr < start) nextCr = text.find('\r', start);
    if (nextLf < start) nextLf = text.find('\n', start);
    const std::size_t end = std::min({nextCr, nextLf, text.size()});
    lines.emplace_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::vector<std::string> ReadCatalogueFile(const std::string& path) {
  const std::string text = ReadTextFile(path);
  // A catalogue of millions of short lines can need far more memory than its bytes.
  try {
    return SplitCatalogueText(text);
  } catch (const std::bad_alloc&) {
    throw CannotOpenFileError(path);
  }
}

void LoadCatalogue() {
  Catalogue.clear();
  Catalogue = ReadCatalogueFile(FindDataFiles().catalogue);
}

void ScanSectionMarks() {
  for (std::size_t line = 0; line < Catalogue.size(); ++line) {
    if (Catalogue[line].empty()) continue;
    for (const MarkerCharacter& marker : markerCharacters) {
      if (Catalogue[line].front() == marker.character) SectionMarks.*marker.line = static_cast<int>(line);
    }
  }
}

}  // namespace kelvorn
