/*
 * Checks the conversion between single-byte texts and UTF-8 for the Western and the East European
 * code page. It goes from bytes to characters and back over the whole byte range, then compares
 * chosen bytes with written-out characters, which catches a table that is wrong but consistent in
 * both directions. The last cases cover text that the code page cannot hold, where a question mark
 * must take the character's place.
 */
#include <gtest/gtest.h>

#include "items/code_pages.h"

using namespace kelvorn;

namespace {

constexpr CodePage BothCodePages[] = {CodePage::Western1252, CodePage::EastEuropean1250};

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

TEST(CodePages, EveryByteComesBackUnchanged) {
  std::string allBytes;
  // The value 0 is in the string too, so the conversions must go by length and not stop at a zero
  // byte.
  for (int value = 0; value < 256; ++value) allBytes += Byte(value);
  for (const CodePage codePage : BothCodePages) {
    EXPECT_EQ(EncodeFromUtf8(DecodeToUtf8(allBytes, codePage), codePage), allBytes);
    // And from the characters' side: each of the 256 characters is written as its own byte.
    for (int value = 0; value < 256; ++value) {
      const char32_t character = CharacterOfByte(static_cast<std::uint8_t>(value), codePage);
      EXPECT_EQ(ByteOfCharacter(character, codePage), value) << "byte " << value;
    }
  }
}

TEST(CodePages, BytesShowTheirCodePagesCharacters) {
  struct Case {
    CodePage codePage;
    int byte;
    char16_t character;
  };
  // A byte with no character of its own in a code page stands for the control character of the
  // same number: 0x83 is U+0083 in 1250 but U+0192 in 1252. Without that, such bytes could not
  // come back unchanged.
  const Case cases[] = {
      {CodePage::Western1252, 0x41, u'A'},      {CodePage::EastEuropean1250, 0x41, u'A'},
      {CodePage::Western1252, 0x80, u'\u20AC'}, {CodePage::EastEuropean1250, 0x80, u'\u20AC'},
      {CodePage::Western1252, 0x8A, u'\u0160'}, {CodePage::EastEuropean1250, 0x8A, u'\u0160'},
      {CodePage::Western1252, 0x8D, u'\u008D'}, {CodePage::EastEuropean1250, 0x8D, u'\u0164'},
      {CodePage::Western1252, 0x81, u'\u0081'}, {CodePage::EastEuropean1250, 0x81, u'\u0081'},
      {CodePage::Western1252, 0x83, u'\u0192'}, {CodePage::EastEuropean1250, 0x83, u'\u0083'},
      {CodePage::Western1252, 0x8F, u'\u008F'}, {CodePage::EastEuropean1250, 0x8F, u'\u0179'},
      {CodePage::Western1252, 0x90, u'\u0090'}, {CodePage::EastEuropean1250, 0x90, u'\u0090'},
      {CodePage::Western1252, 0x9D, u'\u009D'}, {CodePage::EastEuropean1250, 0x9D, u'\u0165'},
      {CodePage::Western1252, 0x9F, u'\u0178'}, {CodePage::EastEuropean1250, 0x9F, u'\u017A'},
      {CodePage::Western1252, 0xA5, u'\u00A5'}, {CodePage::EastEuropean1250, 0xA5, u'\u0104'},
      {CodePage::Western1252, 0xE8, u'\u00E8'}, {CodePage::EastEuropean1250, 0xE8, u'\u010D'},
      {CodePage::Western1252, 0xF5, u'\u00F5'}, {CodePage::EastEuropean1250, 0xF5, u'\u0151'},
      {CodePage::Western1252, 0xFF, u'\u00FF'}, {CodePage::EastEuropean1250, 0xFF, u'\u02D9'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharacterOfByte(static_cast<std::uint8_t>(c.byte), c.codePage), char32_t{c.character})
        << "byte " << c.byte << " in code page " << static_cast<int>(c.codePage);
  }
}

TEST(CodePages, UnicodeTextIsWrittenInUtf8) {
  EXPECT_EQ(DecodeToUtf8("Caf\xE9 \x80", CodePage::Western1252), "Caf\u00E9 \u20AC");
  EXPECT_EQ(DecodeToUtf8("\xF5", CodePage::EastEuropean1250), "\u0151");
}

TEST(CodePages, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  struct Case {
    CodePage codePage;
    std::string utf8;
    std::string bytes;
  };
  // U+0083 fails in 1252 because byte 0x83 there means U+0192. A valid character that does not fit
  // costs one mark, even one of four bytes, while the invalid bytes C0 AF cost one mark each. The
  // literal "a\x80" is split from "b" because b would be read as a further hex digit.
  const Case cases[] = {
      {CodePage::Western1252, "a\u0151b", "a?b"},       // East European only
      {CodePage::EastEuropean1250, "a\u00F5b", "a?b"},  // Western only
      {CodePage::Western1252, "\u4E00", "?"},
      {CodePage::Western1252, "\u0083", "?"},               // its byte holds another character
      {CodePage::EastEuropean1250, "x\U0001F600y", "x?y"},  // one character of four bytes
      {CodePage::Western1252, "\u001A", "\x1A"},            // a real character, not a stand-in
      // Bytes that are not UTF-8: a stray continuation, a cut sequence, an overlong form.
      {CodePage::Western1252,
       "a\x80"
       "b",
       "a?b"},
      {CodePage::Western1252, "a\xC3", "a?"},
      {CodePage::Western1252, "\xC0\xAF", "??"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeFromUtf8(c.utf8, c.codePage), c.bytes) << c.utf8;
}

}  // namespace
