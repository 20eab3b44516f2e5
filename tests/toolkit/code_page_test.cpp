#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "toolkit/code_page.h"

using namespace kelvorn;

namespace {

using toolkit::CodePage;
using toolkit::FromDisplay;
using toolkit::ToDisplay;

TEST(CodePagesOnScreen, EveryByteComesBackUnchanged) {
  std::string allBytes;
  for (int value = 0; value < 256; ++value) allBytes += static_cast<char>(value);
  for (const CodePage codePage : {CodePage::Western1252, CodePage::EastEuropean1250}) {
    const QString text = ToDisplay(allBytes, codePage);
    // One UTF-16 unit for each byte, even for values such as 0x81 that Windows-1252 leaves
    // undefined.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(FromDisplay(text, codePage), allBytes);
  }
}

TEST(CodePagesOnScreen, ACharacterOutsideTheCodePageIsOneQuestionMark) {
  // Two UTF-16 halves, one character.
  EXPECT_EQ(FromDisplay(QString::fromUtf8("x\U0001F600y"), CodePage::Western1252), "x?y");
  // U+0151 is in Windows-1250, as 0xF5, but not in 1252.
  EXPECT_EQ(FromDisplay(QString::fromUtf8("a\u0151b"), CodePage::Western1252), "a?b");
}

TEST(CodePagesOnScreen, UpperCaseStaysWithinTheCodePage) {
  using toolkit::UpperCaseIn;
  EXPECT_EQ(UpperCaseIn(QString::fromUtf8("ab\u00E9\u00FF"), CodePage::Western1252),
            QString::fromUtf8("AB\u00C9\u0178"));
  // The Unicode capital of U+00B5 is a Greek letter outside the code page and that of U+00DF is
  // two letters, so both stay as they are.
  EXPECT_EQ(UpperCaseIn(QString::fromUtf8("\u0151\u00B5\u00DF"), CodePage::EastEuropean1250),
            QString::fromUtf8("\u0150\u00B5\u00DF"));
}

// The core's capitals, which the command line applies, are Unicode's as Qt knows them, for every
// character a box can be given: none lands outside the code page, and none the code page holds is
// missed.
TEST(CodePagesOnScreen, TheCoresCapitalsAreUnicodesWithinTheCodePage) {
  for (const CodePage codePage : {CodePage::Western1252, CodePage::EastEuropean1250}) {
    for (char32_t character = 0; character <= 0xFFFF; ++character) {
      const char32_t capital = QChar(char16_t(character)).toUpper().unicode();
      const char32_t expected = ByteOfCharacter(capital, codePage) ? capital : character;
      ASSERT_EQ(CapitalIn(character, codePage), expected) << std::hex << static_cast<std::uint32_t>(character);
    }
  }
}

}  // namespace
