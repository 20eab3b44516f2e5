/*
 * Reads and writes numbers byte by byte, lowest byte first, so the result does not depend on the
 * machine's own byte order.
 */
#include "heroes/byte_places.h"

#include <stdexcept>

namespace kelvorn {

std::int32_t ReadPlace(std::string_view bytes, BytePlace place) {
  if (place.size != 1 && place.size != 4)
    throw std::logic_error("a hero's value of " + std::to_string(place.size) + " bytes");
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < place.size; ++i) {
    // The char goes through unsigned char first, or a byte such as 0xFF could fill the higher
    // bytes with ones; at() throws when the place runs past the end.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(place.offset + i))) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

void WritePlace(std::string& bytes, BytePlace place, std::int32_t value) {
  if (place.size != 1 && place.size != 4)
    throw std::logic_error("a hero's value of " + std::to_string(place.size) + " bytes");
  for (std::size_t i = 0; i < place.size; ++i) {
    // A one-byte place keeps the low eight bits alone: 300 is stored as 44.
    bytes.at(place.offset + i) = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
  }
}

std::string_view ElementBytes(std::string_view bytes, BytePlace place, std::size_t elementSize, std::size_t index) {
  return bytes.substr(place.offset + index * elementSize, elementSize);
}

}  // namespace kelvorn
