#pragma once
// The PKWARE DCL implosion that the game stores a save's sectors with. Exploding reads a save's
// bytes, which come from outside, and this file is the one place that does it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorn {

// The sector's bytes, or none when they do not explode to exactly `size` bytes. Throws
// GameFileError when the library that explodes cannot be loaded.
std::optional<std::string> ExplodeSector(std::string_view stored, std::size_t size);
// The sector imploded, in binary mode, or none when that does not make it smaller: the game then
// stores it raw.
std::optional<std::string> ImplodeSector(std::string_view bytes);

}  // namespace kelvorn
