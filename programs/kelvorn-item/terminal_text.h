#pragma once
// What reaches a terminal. A terminal takes control characters for commands, so a text from a file
// or from a file's name must not carry them raw: an escape sequence in an item's name could move the
// cursor, rewrite the screen or set the window's title, and a line break in a name would split the
// one line a script expects into two.

#include <string>
#include <string_view>

#include "items/code_pages.h"

namespace kelvorn::cli {

// Record bytes in UTF-8, as the editor reads them through `codePage`, with each byte that stands for
// a control character (00..1F, 7F, and those that decode to C1 controls, such as 81, 8D, 8F, 90 and
// 9D in Windows-1252) written as "\xHH", and a backslash as "\\", so that different bytes always
// print differently.
std::string PrintableRecordText(std::string_view bytes, CodePage codePage = CodePage::Western1252);

// A text meant to be UTF-8, such as a file's name or a message quoting one, with each byte of a
// control character (C0, DEL, C1) and each byte that is not UTF-8 at all written as "\xHH", and a
// backslash as "\\", so that the name's bytes can still be told.
std::string PrintableUtf8Text(std::string_view text);

// A message's words for people, with control characters and bytes that are not UTF-8 written as
// "\xHH" as above, but backslashes as they are, as in the game archives' paths.
std::string PrintableMessageText(std::string_view text);

// A text typed for a field of `codePage`, such as one that PrintableRecordText printed, with its
// escapes undone: "\\" is one backslash and "\xHH" the character of the byte HH; any other
// backslash stays as it is.
std::string UnescapedFieldText(std::string_view typed, CodePage codePage);

// Whether standard output is a terminal that shows colours and the user has not asked for none:
// NO_COLOR set to anything but "" turns them off, as in most tools, and TERM=dumb names a terminal
// without them.
bool StandardOutputTakesColours();

}  // namespace kelvorn::cli
