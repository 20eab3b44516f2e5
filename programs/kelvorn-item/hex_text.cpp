/*
 * Writes each byte as two hexadecimal digits, the high half first, and reads such text back, where
 * empty text gives empty bytes and not nullopt.
 */
#include "programs/kelvorn-item/hex_text.h"

#include "files/hex_digits.h"

namespace kelvorn::cli {

namespace {

int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string HexText(std::string_view bytes) {
  std::string hex(2 * bytes.size(), '0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A char may be signed, and a negative one would shift to a negative index.
    const auto byte = static_cast<unsigned char>(bytes[i]);
    hex[2 * i] = hexDigits[byte >> 4];
    hex[2 * i + 1] = hexDigits[byte & 0xF];
  }
  return hex;
}

std::optional<std::string> BytesOfHexText(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes(hex.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = DigitValue(hex[2 * i]);
    const int low = DigitValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "c0" gives 12 << 4 | 0, which is 192.
    bytes[i] = static_cast<char>(high << 4 | low);
  }
  return bytes;
}

}  // namespace kelvorn::cli
