#include "programs/kelvorn-item/item_document.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <memory>

#include "files/file_errors.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/input_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

// The parser's words without its "[json.exception.parse_error.101] " prefix.
std::string ReasonOf(const Json::exception& error) {
  const std::string what = error.what();
  const std::size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The document open for reading from its start as often as needed: the file itself where it can be
// read again, else (a pipe) all of it copied to an unnamed file first, on disk and not in memory.
File OpenDocument(const std::string& path) {
  const bool standardInput = path == StandardInputName;
#ifdef _WIN32
  const int descriptor = standardInput ? ::_dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_BINARY);
#else
  const int descriptor =
      standardInput ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
  const std::string shown = standardInput ? StandardInputShown : path;
  if (descriptor < 0) throw FileError(errno, shown);
  if (::lseek(descriptor, 0, SEEK_CUR) >= 0) {
    File file(::fdopen(descriptor, "rb"));
    if (!file) ::close(descriptor);
    if (!file) throw FileError(errno, shown);
    return file;
  }
  File copy(std::tmpfile());
  if (!copy) {
    ::close(descriptor);
    throw FileError(errno, shown);
  }
  char block[1 << 16];
  for (;;) {
    const ssize_t count = ::read(descriptor, block, sizeof block);
    if (count == 0) break;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 ||
        std::fwrite(block, 1, static_cast<std::size_t>(count), copy.get()) != static_cast<std::size_t>(count)) {
      const int error = count < 0 ? errno : EIO;
      ::close(descriptor);
      throw FileError(error, shown);
    }
  }
  ::close(descriptor);
  if (std::fflush(copy.get()) != 0) throw FileError(errno, shown);
  std::rewind(copy.get());
  return copy;
}

// The document's characters for the parser, read without the lock that each std::fgetc takes: the
// parser asks for hundreds of millions of them.
class Characters {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  Characters() = default;  // the end
  explicit Characters(std::FILE* file) : file_(file) { Next(); }

  const char& operator*() const { return character_; }
  Characters& operator++() {
    Next();
    return *this;
  }
  bool operator==(const Characters& other) const { return AtEnd() == other.AtEnd(); }
  bool operator!=(const Characters& other) const { return !(*this == other); }

 private:
  void Next() {
#ifdef _WIN32
    const int read = file_ != nullptr ? _getc_nolock(file_) : EOF;
#else
    const int read = file_ != nullptr ? getc_unlocked(file_) : EOF;
#endif
    if (read == EOF) file_ = nullptr;
    character_ = static_cast<char>(read);
  }
  bool AtEnd() const { return file_ == nullptr; }

  std::FILE* file_ = nullptr;
  char character_ = 0;
};

// Where the JSON begins: past a byte-order mark, which editors on Windows start a UTF-8 text with
// and JSON does not take.
long StartOfJson(std::FILE* file) {
  const long start = std::ftell(file);
  unsigned char mark[3] = {};
  const bool marked = std::fread(mark, 1, 3, file) == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF;
  return marked ? start + 3 : start;
}

}  // namespace

void ForEachDocumentItem(const std::string& path,
                         const std::function<void(std::size_t number, const Json& item)>& take) {
  const File document = OpenDocument(path);
  std::FILE* file = document.get();
  const long start = StartOfJson(file);
  // A first pass builds nothing and only finds whether the whole text is JSON; the parser says why
  // not only when asked to build. A number too large for a double is one of its reasons.
  std::fseek(file, start, SEEK_SET);
  if (!Json::accept(Characters(file), Characters())) {
    std::fseek(file, start, SEEK_SET);
    try {
      const Json nothing =
          Json::parse(Characters(file), Characters(), [](int, Json::parse_event_t, Json&) { return false; });
    } catch (const Json::exception& error) {
      throw NotJsonError(ReasonOf(error));
    }
  }
  std::fseek(file, start, SEEK_SET);
  int first = std::fgetc(file);
  while (first == ' ' || first == '\t' || first == '\r' || first == '\n') first = std::fgetc(file);
  if (first != '[') throw NotItemArrayError();

  // Each element of the array is handed over when complete, then dropped from the array, so that
  // only one item is held at a time.
  std::fseek(file, start, SEEK_SET);
  std::size_t number = 0;
  const Json emptied =
      Json::parse(Characters(file), Characters(), [&](int depth, Json::parse_event_t event, Json& value) {
        const bool complete = event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end ||
                              event == Json::parse_event_t::value;
        if (depth != 1 || !complete) return true;
        take(++number, value);
        return false;
      });
}

}  // namespace kelvorn::cli
