#pragma once
// The PKWARE DCL implosion that the game stores a save's sectors with. Exploding reads a save's
// bytes, which come from outside: it is done in the archive reader process, and this file is the
// one place that asks it.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvorn {

// The sector's bytes. Throws GameFileError, whose text follows the name of the file they are from,
// when they do not explode to exactly `size` bytes, also when the reader stopped on them.
std::string ExplodeSector(std::string_view stored, std::size_t size);

}  // namespace kelvorn
