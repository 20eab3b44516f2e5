#include "toolkit/code_page.h"

#include <QList>

namespace toolkit {

QString ToDisplay(const std::string& bytes, CodePage codePage) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Every character of both code pages lies in the 16-bit range.
  for (const char byte : bytes)
    text.append(QChar(char16_t(CharacterOfByte(static_cast<std::uint8_t>(byte), codePage))));
  return text;
}

std::string FromDisplay(const QString& text, CodePage codePage) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // By code point, so that a character outside the 16-bit range becomes a single "?".
  for (const char32_t character : text.toUcs4()) {
    const auto byte = ByteOfCharacter(character, codePage);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return bytes;
}

QString UpperCaseIn(const QString& text, CodePage codePage) {
  QString upper = text;
  // Every capital of both code pages lies in the 16-bit range, and a surrogate half stays as it is.
  for (QChar& character : upper) character = QChar(char16_t(CapitalIn(character.unicode(), codePage)));
  return upper;
}

}  // namespace toolkit
