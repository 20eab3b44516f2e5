#pragma once
// Bytes as hexadecimal text, two lower-case digits a byte ("c0feffff"), and back.

#include <optional>
#include <string>
#include <string_view>

namespace kelvorn::cli {

std::string HexText(std::string_view bytes);

// The bytes the digits stand for, in either case; none for an odd count or a character that is no
// hexadecimal digit.
std::optional<std::string> BytesOfHexText(std::string_view hex);

}  // namespace kelvorn::cli
