#pragma once
// The step from the core's code-page texts to the QStrings on the screen and back.

#include <QString>
#include <string>

#include "items/code_pages.h"

namespace toolkit {

using kelvorn::CodePage;

// Every byte value has a character, so any record text survives being shown and read back.
QString ToDisplay(const std::string& bytes, CodePage codePage);

// A character the code page cannot hold becomes "?".
std::string FromDisplay(const QString& text, CodePage codePage);

// Upper case of each character, kept as it was where the upper case is not in the code page.
QString UpperCaseIn(const QString& text, CodePage codePage);

}  // namespace toolkit
