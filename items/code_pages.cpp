#include "items/code_pages.h"

#include <array>

namespace kelvorn {

namespace {

// Bytes 0x80 to 0xFF; below that both code pages are ASCII. The bytes a code page leaves undefined
// stand for the control character of the same number, as Windows itself decodes them, so that every
// byte value has a character of its own.
using HighHalf = std::array<char16_t, 128>;

constexpr HighHalf Western1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

constexpr HighHalf EastEuropean1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const HighHalf& HighHalfOf(CodePage codePage) {
  return codePage == CodePage::EastEuropean1250 ? EastEuropean1250 : Western1252;
}

}  // namespace

// The lead byte carries the length and the top bits, and each further byte carries six bits. For
// example 0x20AC becomes E2 82 AC. The character is taken as valid, which holds for what the
// tables contain.
void AppendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    out.push_back(static_cast<char>(0xC0 | character >> 6));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | character >> 12));
    out.push_back(static_cast<char>(0x80 | (character >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | character >> 18));
    out.push_back(static_cast<char>(0x80 | (character >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}

// The character that starts at `at`, and how many bytes it takes; none for a malformed sequence,
// which then counts as one byte.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t at, std::size_t& length) {
  // A plain char may be signed, and then a byte from 0x80 up would be negative and pass the ASCII
  // test below.
  const auto lead = static_cast<unsigned char>(text[at]);
  // Set before any return, so that a caller stepping by `length` moves on by one byte after a
  // malformed sequence.
  length = 1;
  if (lead < 0x80) return lead;
  // Continuation bytes, the lead's payload bits and the lowest character of that length (a longer
  // form than needed is malformed).
  struct Form {
    unsigned char mask, pattern;
    std::size_t continuation;
    char32_t lowest;
  };
  constexpr Form forms[] = {{0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
  const Form* form = nullptr;
  for (const Form& candidate : forms) {
    // The patterns exclude one another, so at most one form matches: 0xC3 & 0xE0 is 0xC0, which
    // means one continuation byte. A stray continuation byte, or a lead from 0xF8 up, matches
    // none.
    if ((lead & candidate.mask) == candidate.pattern) form = &candidate;
  }
  if (!form) return std::nullopt;
  const std::size_t continuation = form->continuation;
  const char32_t lowest = form->lowest;
  // The bits outside the mask are the payload: a lead of 0xE2 has the mask 0xF0 and leaves 2.
  char32_t character = lead & static_cast<unsigned char>(~form->mask);
  // This is the index of the last byte needed; checking it first keeps the loop below inside the
  // text when a sequence is cut off.
  if (at + continuation >= text.size()) return std::nullopt;
  for (std::size_t i = 1; i <= continuation; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (next & 0x3F);
  }
  // C0 80 would give 0, which is below 0x80 and so an overlong form. Surrogates and values above
  // 0x10FFFF are not characters in UTF-8 either.
  if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
    return std::nullopt;
  }
  length = continuation + 1;
  return character;
}

namespace {

// Unicode's simple upper-case mapping wherever the capital is a character of either code page: every
// small letter of both lies below U+0180, as do the two whose capital is an ASCII letter (dotless i,
// long s). The micro sign's capital is Greek, which neither holds.
char32_t SimpleCapital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
  if (c == 0x00FF) return 0x0178;
  if (c == 0x0131) return U'I';
  if (c == 0x017F) return U'S';
  // Latin Extended-A pairs a capital with the small letter after it; the pairs start on an even
  // number, except in the two runs that start on an odd one.
  const bool oddRun = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
  const bool evenRun = (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
  if ((evenRun && c % 2 == 1) || (oddRun && c % 2 == 0)) return c - 1;
  return c;
}

}  // namespace

char32_t CharacterOfByte(std::uint8_t byte, CodePage codePage) {
  return byte < 0x80 ? char32_t{byte} : char32_t{HighHalfOf(codePage)[byte - 0x80u]};
}

std::optional<std::uint8_t> ByteOfCharacter(char32_t character, CodePage codePage) {
  if (character < 0x80) return static_cast<std::uint8_t>(character);
  const HighHalf& high = HighHalfOf(codePage);
  // A linear search is enough for 128 entries and needs no second table that would have to be kept
  // in step with the first.
  for (std::size_t i = 0; i < high.size(); ++i) {
    if (high[i] == character) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

char32_t CapitalIn(char32_t character, CodePage codePage) {
  const char32_t capital = SimpleCapital(character);
  return ByteOfCharacter(capital, codePage) ? capital : character;
}

std::string DecodeToUtf8(std::string_view bytes, CodePage codePage) {
  std::string utf8;
  // Only a starting size: a byte from 0x80 up takes two or three bytes in UTF-8, and the string
  // grows as needed.
  utf8.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(utf8, CharacterOfByte(static_cast<std::uint8_t>(byte), codePage));
  return utf8;
}

std::string EncodeFromUtf8(std::string_view utf8, CodePage codePage) {
  return EncodeCharacters(CharactersOfUtf8(utf8), codePage);
}

std::u32string CharactersOfUtf8(std::string_view utf8) {
  constexpr char32_t replacement = 0xFFFD;
  std::u32string characters;
  characters.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 1;
    characters.push_back(NextUtf8(utf8, at, length).value_or(replacement));
    at += length;
  }
  return characters;
}

std::string EncodeCharacters(std::u32string_view characters, CodePage codePage) {
  std::string bytes;
  bytes.reserve(characters.size());
  for (const char32_t character : characters) {
    const auto byte = ByteOfCharacter(character, codePage);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

}  // namespace kelvorn
