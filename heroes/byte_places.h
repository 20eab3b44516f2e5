#pragma once
// Values of a decoded hero or game file at the places of game/hero_layouts.h: little-endian, a
// byte read as 0..255 and four bytes as a signed number.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/hero_layouts.h"

namespace kelvorn {

std::int32_t ReadPlace(std::string_view bytes, BytePlace place);
void WritePlace(std::string& bytes, BytePlace place, std::int32_t value);
// The bytes of the place's `index`th element of `elementSize` bytes.
std::string_view ElementBytes(std::string_view bytes, BytePlace place, std::size_t elementSize, std::size_t index);

}  // namespace kelvorn
