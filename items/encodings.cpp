/*
 * Turns the words, bytes and codes of an item into the text shown for them, and such text back
 * into values. NumberOf does the parsing and answers none for text that is no number; ParseNumber
 * makes an exception of that, while WideCodeOf hands it on. Fixed-point amounts and spell levels
 * have one function taking text and one taking a number, the first going through the second, so
 * typed and computed values are stored alike.
 */
#include "items/encodings.h"

#include <algorithm>
#include <array>

#include "files/hex_digits.h"
#include "items/ascii.h"
#include "items/user_errors.h"

namespace kelvorn {

namespace {

// By quality byte.
constexpr std::array<std::string_view, 3> qualityNames = {"Normal", "Magic", "Unique"};

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Spaces are skipped at the front only; one after the digits makes the text no number.
std::optional<std::int32_t> NumberOf(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at == text.size()) return std::nullopt;

  if (text[at] == '$') {
    ++at;
    if (at == text.size()) return std::nullopt;
    while (at < text.size() && text[at] == '0') ++at;
    // Leading zeros are already passed, so only digits that matter count towards the eight that
    // fill 32 bits. "$000000001F" is 31, and "$FFFFFFFF" is -1.
    if (text.size() - at > 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (; at < text.size(); ++at) {
      const int digit = HexDigitValue(text[at]);
      if (digit < 0) return std::nullopt;
      bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(bits);
  }

  const bool negative = text[at] == '-';
  if (text[at] == '-' || text[at] == '+') ++at;
  if (at == text.size()) return std::nullopt;
  // Down to the lowest 32-bit value, so that every word the editor shows can be stored again.
  const std::int64_t limit = negative ? 2147483648 : 2147483647;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    // The magnitude stops at one past the limit, so a long run of digits cannot overflow and is
    // still refused below, while the loop goes on checking for characters that are no digits.
    magnitude = std::min(magnitude * 10 + (text[at] - '0'), limit + 1);
  }
  if (magnitude > limit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::uint8_t Low8(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

std::int32_t WordOfBytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  return static_cast<std::int32_t>(std::uint32_t{b0} | std::uint32_t{b1} << 8 | std::uint32_t{b2} << 16 |
                                   std::uint32_t{b3} << 24);
}

int TablePlace(char c) {
  const auto place = upperHexDigits.find(c);
  return place == std::string_view::npos ? -1 : static_cast<int>(place);
}

}  // namespace

std::string NumberText(std::int32_t value) { return std::to_string(value); }

std::int32_t ParseNumber(std::string_view text) {
  const auto number = NumberOf(text);
  if (!number) throw InvalidIntegerError(text);
  return *number;
}

// 47 becomes "2F"; what two digits cannot hold takes the wide form, so 256 becomes "$100" and -1
// "$FFFFFFFF".
std::string HexCodeText(std::int32_t code) {
  if (code >= 0 && code <= 255) {
    return {upperHexDigits[static_cast<std::size_t>(code / 16)], upperHexDigits[static_cast<std::size_t>(code % 16)]};
  }
  return WideCodeText(code);
}

std::string WideCodeText(std::int32_t code) {
  std::string digits;
  auto bits = static_cast<std::uint32_t>(code);
  // The body runs once even for 0, which gives "$0" and not a bare "$".
  do {
    digits.insert(digits.begin(), upperHexDigits[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  return "$" + digits;
}

std::int32_t ParseHexCode(std::string_view text) { return HexCodeOf(text).code; }

HexCode HexCodeOf(std::string_view text) {
  if (text.empty()) return {NoneCode, false};
  if (const auto wide = WideCodeOf(text)) return {*wide, true};
  const int high = TablePlace(text[0]);
  const int low = text.size() > 1 ? TablePlace(text[1]) : -1;
  // "2F" gives 16 * 2 + 15 = 47; characters after the second are not looked at.
  return {16 * high + low, false};
}

std::optional<std::int32_t> WideCodeOf(std::string_view text) {
  if (text.empty() || text.front() != '$') return std::nullopt;
  return NumberOf(text);
}

// The word holds the amount times 64, and the fraction is dropped. 19264 has the bytes 64 and 75
// at its low end, so it shows 64 / 64 + 4 * 75 = 301. A top byte of 0xFF marks a negative amount.
std::string FixedText(std::int32_t word) {
  const auto bits = static_cast<std::uint32_t>(word);
  const int b0 = static_cast<int>(bits & 0xFF);
  const int b1 = static_cast<int>(bits >> 8 & 0xFF);
  const bool negative = (bits >> 24) == 0xFF;
  return std::to_string(b0 / 64 + 4 * b1 - (negative ? 1024 : 0));
}

std::int32_t StoreFixed(std::string_view text) { return FixedWord(ParseNumber(text)); }

std::int32_t FixedWord(std::int32_t amount) {
  const std::int64_t n = amount;
  if (n < 0) {
    // Adding 1024 makes amounts from -1024 up non-negative, and the two 0xFF bytes carry the sign.
    // For -5, k is 1019 and quarter 254 with 3 left over: the bytes 192, 254, 255, 255 are -320,
    // or -5 * 64.
    const std::int64_t k = n + 1024;
    const std::int64_t quarter = k / 4;
    return WordOfBytes(Low8((k - 4 * quarter) * 64), Low8(quarter), 0xFF, 0xFF);
  }
  // The second byte counts fours and the first the rest in 64ths, so 301 gives 75 and 64. Only two
  // bytes are filled: amounts above 1023 wrap, and 1024 is stored as 0.
  const std::uint8_t b1 = Low8(n / 4);
  return WordOfBytes(Low8((n - Low8(4 * b1)) * 64), b1, 0, 0);
}

std::string SpellLevelText(std::int32_t value) { return std::to_string(value >= 126 ? value - 256 : value); }

std::int32_t StoreSpellLevel(std::string_view text) { return SpellLevelValue(ParseNumber(text)); }

// Negative levels are kept as a byte would hold them: -3 is stored as 253, which SpellLevelText
// shows as -3 again.
std::int32_t SpellLevelValue(std::int32_t level) { return level < 0 ? level + 256 : level; }

std::string ReadName(const NameBytes& field) {
  // A field without a zero byte is read to its end.
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

NameBytes StoreName(std::string_view text) {
  NameBytes field{};
  // Longer text is cut at NameLength bytes, and the unused rest of the field stays zero, which is
  // where ReadName stops.
  const std::size_t length = std::min(text.size(), NameLength);
  for (std::size_t i = 0; i < length; ++i) field[i] = static_cast<std::uint8_t>(text[i]);
  return field;
}

// A word other than 0 and 1 gives none, so the caller can tell it from a plain yes or no.
std::optional<bool> FlagChecked(std::int32_t word) {
  if (word == 0) return false;
  if (word == 1) return true;
  return std::nullopt;
}

std::int32_t FlagWord(bool checked) { return checked ? 1 : 0; }

std::optional<ItemQuality> QualityOfByte(std::uint8_t value) {
  // The check comes before the cast because QualityName uses the quality as an index without
  // testing it.
  if (value > static_cast<std::uint8_t>(ItemQuality::Unique)) return std::nullopt;
  return static_cast<ItemQuality>(value);
}

std::uint8_t QualityByte(std::optional<ItemQuality> selected) {
  return selected ? static_cast<std::uint8_t>(*selected) : 0;
}

std::string_view QualityName(ItemQuality quality) { return qualityNames[static_cast<std::size_t>(quality)]; }

// The place in qualityNames is the quality's value, so the order of the names must follow the
// enum.
std::optional<ItemQuality> QualityOfName(std::string_view name) {
  for (std::size_t quality = 0; quality < qualityNames.size(); ++quality) {
    if (EqualsIgnoringAsciiCase(name, qualityNames[quality])) return static_cast<ItemQuality>(quality);
  }
  return std::nullopt;
}

}  // namespace kelvorn
