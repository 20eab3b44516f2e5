#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "toolkit/code_page.h"

namespace {

using toolkit::CodePage;
using toolkit::FromDisplay;
using toolkit::ToDisplay;

constexpr CodePage BothCodePages[] = {CodePage::Western1252, CodePage::EastEuropean1250};

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

TEST(CodePages, EveryByteComesBackUnchanged) {
  std::string allBytes;
  for (int value = 0; value < 256; ++value) allBytes += Byte(value);
  for (const CodePage codePage : BothCodePages) {
    const QString text = ToDisplay(allBytes, codePage);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(FromDisplay(text, codePage), allBytes);
    // And from the characters' side: each of the 256 characters is written as its own byte.
    for (int value = 0; value < 256; ++value) {
      EXPECT_EQ(FromDisplay(text.mid(value, 1), codePage), Byte(value)) << "byte " << value;
    }
  }
}

TEST(CodePages, BytesShowTheirCodePagesCharacters) {
  struct Case {
    CodePage codePage;
    int byte;
    char16_t character;
  };
  const Case cases[] = {
      {CodePage::Western1252, 0x41, u'A'},       {CodePage::EastEuropean1250, 0x41, u'A'},
      {CodePage::Western1252, 0x80, u'\u20AC'},  {CodePage::EastEuropean1250, 0x80, u'\u20AC'},
      {CodePage::Western1252, 0x8A, u'\u0160'},  {CodePage::EastEuropean1250, 0x8A, u'\u0160'},
      {CodePage::Western1252, 0x8D, u'\u008D'},  {CodePage::EastEuropean1250, 0x8D, u'\u0164'},
      {CodePage::Western1252, 0x81, u'\u0081'},  {CodePage::EastEuropean1250, 0x81, u'\u0081'},
      {CodePage::Western1252, 0x83, u'\u0192'},  {CodePage::EastEuropean1250, 0x83, u'\u0083'},
      {CodePage::Western1252, 0x8F, u'\u008F'},  {CodePage::EastEuropean1250, 0x8F, u'\u0179'},
      {CodePage::Western1252, 0x90, u'\u0090'},  {CodePage::EastEuropean1250, 0x90, u'\u0090'},
      {CodePage::Western1252, 0x9D, u'\u009D'},  {CodePage::EastEuropean1250, 0x9D, u'\u0165'},
      {CodePage::Western1252, 0x9F, u'\u0178'},  {CodePage::EastEuropean1250, 0x9F, u'\u017A'},
      {CodePage::Western1252, 0xA5, u'\u00A5'},  {CodePage::EastEuropean1250, 0xA5, u'\u0104'},
      {CodePage::Western1252, 0xE8, u'\u00E8'},  {CodePage::EastEuropean1250, 0xE8, u'\u010D'},
      {CodePage::Western1252, 0xF5, u'\u00F5'},  {CodePage::EastEuropean1250, 0xF5, u'\u0151'},
      {CodePage::Western1252, 0xFF, u'\u00FF'},  {CodePage::EastEuropean1250, 0xFF, u'\u02D9'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToDisplay(Byte(c.byte), c.codePage), QString(QChar(c.character)))
        << "byte " << c.byte << " in code page " << static_cast<int>(c.codePage);
  }
}

TEST(CodePages, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
  struct Case {
    CodePage codePage;
    QString text;
    std::string bytes;
  };
  const Case cases[] = {
      {CodePage::Western1252, QString::fromUtf8("a\u0151b"), "a?b"},         // East European only
      {CodePage::EastEuropean1250, QString::fromUtf8("a\u00F5b"), "a?b"},    // Western only
      {CodePage::Western1252, QString::fromUtf8("\u4E00"), "?"},
      {CodePage::Western1252, QString(QChar(0x83)), "?"},                    // its byte holds another character
      {CodePage::EastEuropean1250, QString::fromUtf8("x\U0001F600y"), "x?y"},  // one character, two halves
      {CodePage::Western1252, QString::fromUtf8("\u001A"), "\x1A"},          // a real character, not a stand-in
  };
  for (const Case& c : cases) EXPECT_EQ(FromDisplay(c.text, c.codePage), c.bytes) << c.text.toStdString();
}

TEST(CodePages, UpperCaseStaysWithinTheCodePage) {
  using toolkit::UpperCaseIn;
  EXPECT_EQ(UpperCaseIn(QString::fromUtf8("ab\u00E9\u00FF"), CodePage::Western1252),
            QString::fromUtf8("AB\u00C9\u0178"));
  EXPECT_EQ(UpperCaseIn(QString::fromUtf8("\u0151\u00B5\u00DF"), CodePage::EastEuropean1250),
            QString::fromUtf8("\u0150\u00B5\u00DF"));
}

}  // namespace
