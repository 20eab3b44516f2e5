#pragma once
// The two Windows code pages the games' texts are written in, and UTF-8 on the other side. The core
// keeps every text as code-page bytes; this is the only place where bytes become characters and back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorn {

enum class CodePage { Western1252, EastEuropean1250 };

// Every byte value has a character of its own, so any record text survives being shown and read back.
// The bytes a code page leaves undefined stand for the control character of the same number.
char32_t CharacterOfByte(std::uint8_t byte, CodePage codePage);
// None for a character the code page cannot hold.
std::optional<std::uint8_t> ByteOfCharacter(char32_t character, CodePage codePage);

// The capital of a character, where the code page holds it; else the character as it is (also for a
// letter whose capital the code page lacks, such as "\u0151" in Western1252, and for "\u00DF", which
// has no single capital). Capitals are Unicode's simple upper-case mapping, which is all that a box
// that turns typed letters into capitals applies.
char32_t CapitalIn(char32_t character, CodePage codePage);

std::string DecodeToUtf8(std::string_view bytes, CodePage codePage);
// The character of UTF-8 that starts at `at`, and how many bytes it takes; none for a malformed
// sequence (an overlong form, a surrogate, a cut sequence), which then counts as one byte.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t at, std::size_t& length);
// Writes a character (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t character);
// A character the code page cannot hold, or a byte that is not valid UTF-8, becomes "?".
std::string EncodeFromUtf8(std::string_view utf8, CodePage codePage);

// The characters of a UTF-8 text, each byte that is not valid UTF-8 as U+FFFD, which neither code
// page holds.
std::u32string CharactersOfUtf8(std::string_view utf8);
// A character the code page cannot hold becomes "?".
std::string EncodeCharacters(std::u32string_view characters, CodePage codePage);

}  // namespace kelvorn
