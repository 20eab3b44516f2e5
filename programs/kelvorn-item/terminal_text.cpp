#include "programs/kelvorn-item/terminal_text.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "files/hex_digits.h"

namespace kelvorn::cli {

namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

void AppendEscaped(std::string& text, std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    text += {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
  }
}

}  // namespace

std::string PrintableRecordText(std::string_view bytes, CodePage codePage) {
  std::string text;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!IsControl(CharacterOfByte(static_cast<std::uint8_t>(bytes[i]), codePage))) continue;
    text += DecodeToUtf8(bytes.substr(start, i - start), codePage);
    AppendEscaped(text, bytes.substr(i, 1));
    start = i + 1;
  }
  text += DecodeToUtf8(bytes.substr(start), codePage);
  return text;
}

std::string PrintableUtf8Text(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    const auto character = NextUtf8(text, at, length);
    const std::string_view bytes = text.substr(at, length);
    if (character && !IsControl(*character)) {
      printable += bytes;
    } else {
      AppendEscaped(printable, bytes);
    }
    at += length;
  }
  return printable;
}

bool StandardOutputTakesColours() {
  const char* noColour = std::getenv("NO_COLOR");
  const char* terminal = std::getenv("TERM");
  return ::isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
         (terminal == nullptr || std::strcmp(terminal, "dumb") != 0);
}

}  // namespace kelvorn::cli
