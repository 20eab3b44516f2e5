#pragma once
// Text as a C++ string literal, for the generated tables.

#include <string>

namespace kelvorn::facts_generator {

// Octal escapes for everything but printable ASCII: unlike "\x", they end after three digits, so
// the character after one can never be read as part of it.
inline std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      literal += c;
    } else {
      const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                             static_cast<char>('0' + (byte & 7)), '\0'};
      literal += digits;
    }
  }
  return literal + "\"";
}

}  // namespace kelvorn::facts_generator
