#include "programs/kelvorn-item/terminal_text.h"

#include <unistd.h>

#include <cstdlib>

#include "items/code_pages.h"

namespace kelvorn::cli {

namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

}  // namespace

std::string PrintableUtf8(std::string_view bytes) {
  constexpr char digits[] = "0123456789abcdef";
  std::string text;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (!IsControl(CharacterOfByte(byte, CodePage::Western1252))) continue;
    text += DecodeToUtf8(bytes.substr(start, i - start), CodePage::Western1252);
    text += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
    start = i + 1;
  }
  text += DecodeToUtf8(bytes.substr(start), CodePage::Western1252);
  return text;
}

bool StandardOutputTakesColours() {
  const char* noColour = std::getenv("NO_COLOR");
  return ::isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0');
}

}  // namespace kelvorn::cli
