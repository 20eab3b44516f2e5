#pragma once
// The file name of a Graphic's picture among the pictures of a game: its code and the name that
// its catalogue entry gives it, "3C Long Sword.png".

#include <cstdint>
#include <optional>
#include <string>

namespace kelvorn::cli {

// The entry is the catalogue's whole line in UTF-8 ("3C - Long Sword"), or none for a code that no
// line carries ("3C.png"). Whatever the catalogue says, the name stays one name in the folder it is
// written to: a "/" or a control character becomes "_", as does the second dot of "..", and the
// name is cut to the 255 bytes a file name may have, at the end of a character.
std::string PictureFileName(std::int32_t code, const std::optional<std::string>& entry);

}  // namespace kelvorn::cli
