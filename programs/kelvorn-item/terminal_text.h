#pragma once
// What reaches a terminal. A terminal takes control characters for commands, so a text from a file
// must not carry them raw: an escape sequence in an item's name could move the cursor, rewrite the
// screen or set the window's title.

#include <string>
#include <string_view>

namespace kelvorn::cli {

// Windows-1252 bytes in UTF-8, as the editor reads them, with each byte that stands for a control
// character (00..1F, 7F, and 81, 8D, 8F, 90, 9D, which decode to C1 controls) written as "\xHH".
std::string PrintableUtf8(std::string_view bytes);

// Whether standard output is a terminal and the user has not asked for no colours: NO_COLOR set to
// anything but "" turns them off, as in most tools.
bool StandardOutputTakesColours();

}  // namespace kelvorn::cli
