#pragma once
// Field values and the texts the user edits, both ways. Texts are byte strings in the games' own
// single-byte code page; nothing here converts characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn {

// Plain numbers, decimal. A byte field passes its value 0..255.
std::string NumberText(std::int32_t value);
// A number text: leading blanks, then an optional sign and decimal digits within
// -2147483648..2147483647, or "$" and hexadecimal digits (any leading zeros, then at most eight
// digits, taken as 32 bits unchanged). Nothing may follow. Throws InvalidIntegerError otherwise.
std::int32_t ParseNumber(std::string_view text);

// The code of the catalogue's "None" entry.
constexpr std::int32_t NoneCode = 0;

// Catalogue codes. 0..255 show as two upper-case hexadecimal digits; a 4-byte code field may hold
// more, which shows as a "$" number text of all its 32 bits (so -1 is "$FFFFFFFF").
std::string HexCodeText(std::int32_t code);
// The "$" number text of a code of any size, which stores it in any code field that holds it: "$1",
// "$FFFFFFFF".
std::string WideCodeText(std::int32_t code);
// The code of the first two characters, each its place in "0123456789ABCDEF" or -1 when it is not
// there (lower case included), so "1f - x" gives 15 and "G1" gives -15. A whole "$" number text,
// as HexCodeText shows a large code, gives its number, so such a code survives being shown and
// stored. The empty text gives NoneCode.
std::int32_t ParseHexCode(std::string_view text);
// ParseHexCode's code, and whether the text was a whole "$" number text, from one reading of it.
struct HexCode {
  std::int32_t code;
  bool wide;
};
HexCode HexCodeOf(std::string_view text);
// The code of a whole "$" number text, the form HexCodeText shows a code beyond 0..255 in; none for
// any other text, which gives the code of its first two characters.
std::optional<std::int32_t> WideCodeOf(std::string_view text);

// Mana and life: a signed amount in 64ths. Shows the whole amount (of a stored m * 64, m for
// -1024 <= m <= 1023); stores the number of the text back in the same form.
std::string FixedText(std::int32_t word);
std::int32_t StoreFixed(std::string_view text);
std::int32_t FixedWord(std::int32_t amount);  // StoreFixed of the amount's number text

// The spell level bonus, biased into one byte: 126..255 show as -130..-1.
std::string SpellLevelText(std::int32_t value);
std::int32_t StoreSpellLevel(std::string_view text);
std::int32_t SpellLevelValue(std::int32_t level);  // StoreSpellLevel of the level's number text

// Names: the bytes up to the first zero byte. Storing writes at most NameLength bytes and zeros
// the rest, so a stored name always ends with a zero byte.
std::string ReadName(const NameBytes& field);
NameBytes StoreName(std::string_view text);

// Flag words (Identified, UseAllowed): 0 unchecked, 1 checked; any other value gives no answer,
// and the check box keeps what it showed.
std::optional<bool> FlagChecked(std::int32_t word);
std::int32_t FlagWord(bool checked);

// The quality byte: 0 Normal, 1 Magic, 2 Unique; any other value gives no answer. Storing with
// none selected writes 0.
enum class ItemQuality : std::uint8_t { Normal = 0, Magic = 1, Unique = 2 };
std::optional<ItemQuality> QualityOfByte(std::uint8_t value);
std::uint8_t QualityByte(std::optional<ItemQuality> selected);
// "Normal", "Magic", "Unique": the captions of the main window's quality buttons. A name matches in
// any case.
std::string_view QualityName(ItemQuality quality);
std::optional<ItemQuality> QualityOfName(std::string_view name);

}  // namespace kelvorn
