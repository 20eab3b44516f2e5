#include "programs/kelvorn-item/json_stream.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include "items/code_pages.h"

namespace kelvorn::cli {

namespace {

constexpr std::size_t blockSize = 1 << 16;

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

JsonStream::JsonStream(std::FILE* file) : file_(file), buffer_(blockSize) {}

bool JsonStream::Fill() {
  at_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  // A read that fails ends the text where it stopped, which then is no whole JSON.
  return end_ > 0;
}

void JsonStream::SkipSpaces() {
  for (;;) {
    while (at_ < end_ && IsSpace(static_cast<unsigned char>(buffer_[at_]))) ++at_;
    if (at_ < end_ || !Fill()) return;
  }
}

char JsonStream::Next() {
  SkipSpaces();
  const int c = Peek();
  return c < 0 ? '\0' : static_cast<char>(c);
}

void JsonStream::Take(char expected) {
  SkipSpaces();
  if (Get() != static_cast<unsigned char>(expected)) throw Broken{};
}

bool JsonStream::TakeIf(char wanted) {
  SkipSpaces();
  if (Peek() != static_cast<unsigned char>(wanted)) return false;
  ++at_;
  return true;
}

bool JsonStream::AtEnd() {
  SkipSpaces();
  return Peek() < 0;
}

void JsonStream::SkipByteOrderMark() {
  if (Peek() != 0xEF) return;
  ++at_;
  if (Get() != 0xBB || Get() != 0xBF) throw Broken{};
}

void JsonStream::ReadString(std::string& text) {
  text.clear();
  Take('"');
  ScanString(&text);
}

bool JsonStream::TakeNull() {
  SkipSpaces();
  if (Peek() != 'n') return false;
  ++at_;
  SkipWord("ull");
  return true;
}

// The rest of a string after its opening quote; its bytes into `text` where one is given.
void JsonStream::ScanString(std::string* text) {
  for (;;) {
    // Plain ASCII is by far the most of a document, taken a run at a time.
    const std::size_t start = at_;
    while (at_ < end_) {
      const auto c = static_cast<unsigned char>(buffer_[at_]);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++at_;
    }
    if (text != nullptr) text->append(buffer_.data() + start, at_ - start);
    const int c = Get();
    if (c < 0x20) throw Broken{};  // the end of the text, or a control character not escaped
    if (c == '"') return;
    if (c == '\\') {
      ReadEscape(text);
    } else if (c >= 0x80) {
      ReadMultiByte(c, text);
    } else if (text != nullptr) {  // the end of a block
      *text += static_cast<char>(c);
    }
  }
}

unsigned JsonStream::ReadHexQuad() {
  unsigned code = 0;
  for (int i = 0; i < 4; ++i) {
    const int c = Get();
    const int digit = IsDigit(c)             ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) throw Broken{};
    code = code * 16 + static_cast<unsigned>(digit);
  }
  return code;
}

void JsonStream::ReadEscape(std::string* text) {
  const int c = Get();
  char plain = 0;
  switch (c) {
    case '"':
    case '\\':
    case '/': plain = static_cast<char>(c); break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': {
      unsigned code = ReadHexQuad();
      if (code >= 0xDC00 && code <= 0xDFFF) throw Broken{};  // a second half without its first
      if (code >= 0xD800 && code <= 0xDBFF) {
        if (Get() != '\\' || Get() != 'u') throw Broken{};
        const unsigned low = ReadHexQuad();
        if (low < 0xDC00 || low > 0xDFFF) throw Broken{};
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      }
      if (text != nullptr) AppendUtf8(*text, code);
      return;
    }
    default: throw Broken{};
  }
  if (text != nullptr) *text += plain;
}

// A character of two to four bytes, as UTF-8 (RFC 3629) allows them: no overlong forms, no
// surrogates, nothing past U+10FFFF.
void JsonStream::ReadMultiByte(int first, std::string* text) {
  int low = 0x80;
  int high = 0xBF;
  int following = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    following = 1;
  } else if (first >= 0xE0 && first <= 0xEF) {
    following = 2;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    following = 3;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    throw Broken{};
  }
  char bytes[4] = {static_cast<char>(first)};
  for (int i = 1; i <= following; ++i) {
    const int c = Get();
    if (c < low || c > high) throw Broken{};
    bytes[i] = static_cast<char>(c);
    low = 0x80;
    high = 0xBF;
  }
  if (text != nullptr) text->append(bytes, static_cast<std::size_t>(following) + 1);
}

void JsonStream::SkipWord(const char* rest) {
  for (; *rest != '\0'; ++rest) {
    if (Get() != *rest) throw Broken{};
  }
}

// A number as RFC 8259 writes one; nlohmann's parser refuses one that a double cannot hold.
void JsonStream::SkipNumber() {
  number_.clear();
  const auto take = [&] { number_ += static_cast<char>(Get()); };
  const auto digits = [&] {
    if (!IsDigit(Peek())) throw Broken{};
    while (IsDigit(Peek())) take();
  };
  if (Peek() == '-') take();
  if (Peek() == '0') {
    take();
  } else {
    digits();
  }
  if (Peek() == '.') {
    take();
    digits();
  }
  bool exponent = false;
  if (Peek() == 'e' || Peek() == 'E') {
    exponent = true;
    take();
    if (Peek() == '+' || Peek() == '-') take();
    digits();
  }
  // Only an exponent or hundreds of digits reach past a double's range.
  if (!exponent && number_.size() < 300) return;
  // strtod reads the decimal sign of the locale, as nlohmann's parser gives it.
  const char sign = *std::localeconv()->decimal_point;
  for (char& c : number_) {
    if (c == '.') c = sign;
  }
  if (!std::isfinite(std::strtod(number_.c_str(), nullptr))) throw Broken{};
}

// Without recursion, so that a document nested a million deep is told apart as any other.
void JsonStream::SkipValue() {
  open_.clear();
  for (;;) {
    SkipSpaces();
    bool ended = true;  // whether the value that begins here is whole once its first part is taken
    switch (Get()) {
      case '{':
        if (TakeIf('}')) break;
        open_.push_back(true);
        Take('"');
        ScanString(nullptr);
        Take(':');
        ended = false;
        break;
      case '[':
        if (TakeIf(']')) break;
        open_.push_back(false);
        ended = false;
        break;
      case '"': ScanString(nullptr); break;
      case 't': SkipWord("rue"); break;
      case 'f': SkipWord("alse"); break;
      case 'n': SkipWord("ull"); break;
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        --at_;  // Get took it from the block it is in
        SkipNumber();
        break;
      default: throw Broken{};
    }
    if (!ended) continue;
    // The containers that end here, then the next member or element.
    for (;;) {
      if (open_.empty()) return;
      SkipSpaces();
      const int c = Get();
      if (c == ',') {
        if (open_.back()) {
          Take('"');
          ScanString(nullptr);
          Take(':');
        }
        break;
      }
      if (c != (open_.back() ? '}' : ']')) throw Broken{};
      open_.pop_back();
    }
  }
}

}  // namespace kelvorn::cli
