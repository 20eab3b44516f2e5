#include "catalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "user_errors.h"

std::vector<std::string> Catalogue;
SectionMarkLines SectionMarks;

namespace {

constexpr char catalogueFileName[] = "Data.txt";

struct MarkerCharacter {
  char character;
  int SectionMarkLines::*line;
};

constexpr MarkerCharacter markerCharacters[] = {
    {'%', &SectionMarkLines::percent}, {'#', &SectionMarkLines::hash},
    {'$', &SectionMarkLines::dollar},  {'*', &SectionMarkLines::star},
    {'&', &SectionMarkLines::ampersand},
};

// Closes the descriptor on every way out.
struct ReadOnlyFile {
  explicit ReadOnlyFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  ~ReadOnlyFile() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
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
  const ReadOnlyFile file(path);
  if (file.fd < 0) throw CannotOpenFileError(path);
  std::string text;
  // Room for the whole file at once: growing the text chunk by chunk copies a large catalogue over
  // and over.
  struct stat status {};
  if (::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode)) text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(file.fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      throw CannotOpenFileError(path);
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return SplitCatalogueText(text);
}

void LoadCatalogue() {
  Catalogue.clear();
  Catalogue = ReadCatalogueFile(catalogueFileName);
}

void ScanSectionMarks() {
  for (std::size_t line = 0; line < Catalogue.size(); ++line) {
    if (Catalogue[line].empty()) continue;
    for (const MarkerCharacter& marker : markerCharacters) {
      if (Catalogue[line].front() == marker.character) SectionMarks.*marker.line = static_cast<int>(line);
    }
  }
}
