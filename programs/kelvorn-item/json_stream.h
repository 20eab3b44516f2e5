#pragma once
// A JSON text read from a file as a stream of its parts, a block at a time, by a reader that builds
// nothing it is not asked for: apply's document is hundreds of megabytes, of which it needs a few
// members of each item. It takes exactly the texts that nlohmann::json takes (RFC 8259, UTF-8 only,
// a byte-order mark at the start skipped, and no number beyond a double's range), nested to any
// depth.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace kelvorn::cli {

class JsonStream {
 public:
  // Where the text is not JSON; the parser that says why is nlohmann's.
  struct Broken {};

  // Reads `file` from where it stands now.
  explicit JsonStream(std::FILE* file);

  // Skips spaces, and returns the next byte without taking it; 0 at the end of the text.
  char Next();
  // Takes the next byte, which must be `expected`, after spaces.
  void Take(char expected);
  // Takes the next byte where it is `wanted`, after spaces.
  bool TakeIf(char wanted);
  bool AtEnd();

  // The string that comes next, its escapes decoded, into `text`.
  void ReadString(std::string& text);
  // Takes "null" where it comes next.
  bool TakeNull();
  // Takes the value that comes next, whatever it is, checking every byte of it.
  void SkipValue();
  // Takes a byte-order mark where one comes next, as nlohmann's parser takes one at the start.
  void SkipByteOrderMark();

 private:
  bool Fill();
  int Peek() { return at_ < end_ || Fill() ? static_cast<unsigned char>(buffer_[at_]) : -1; }
  int Get() { return at_ < end_ || Fill() ? static_cast<unsigned char>(buffer_[at_++]) : -1; }
  void SkipSpaces();
  void ReadEscape(std::string* text);
  void ReadMultiByte(int first, std::string* text);
  void ScanString(std::string* text);
  void SkipNumber();
  void SkipWord(const char* rest);
  unsigned ReadHexQuad();

  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  std::vector<bool> open_;  // SkipValue's containers, true for an object
  std::string number_;
};

}  // namespace kelvorn::cli
