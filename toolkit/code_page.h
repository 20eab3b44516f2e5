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

// The core's CapitalIn of each character, as the command line turns letters into capitals.
QString UpperCaseIn(const QString& text, CodePage codePage);

}  // namespace toolkit
