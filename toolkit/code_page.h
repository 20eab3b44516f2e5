#pragma once
// The core keeps every text as bytes in a Windows code page; these two functions are the only place
// where bytes become characters for the screen and back.

#include <QString>
#include <string>

namespace toolkit {

enum class CodePage { Western1252, EastEuropean1250 };

// Every byte value has a character, so any record text survives being shown and read back.
QString ToDisplay(const std::string& bytes, CodePage codePage);

// A character the code page cannot hold becomes "?".
std::string FromDisplay(const QString& text, CodePage codePage);

// Upper case of each character, kept as it was where the upper case is not in the code page.
QString UpperCaseIn(const QString& text, CodePage codePage);

}  // namespace toolkit
