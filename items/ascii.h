#pragma once
// Case of file names, codes, field names and markers, ASCII only: the C library's case functions
// follow the locale, and under a Turkish one "i" does not become "I".

#include <string_view>

namespace kelvorn {

constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace kelvorn
