/*
 * Has the archive reader unpack one block and passes the result on only when its length is exactly
 * the one expected.
 */
#include "heroes/sector_compression.h"

#include "pictures/archive_reader.h"
#include "pictures/picture_error.h"

namespace kelvorn {

std::string ExplodeSector(std::string_view stored, std::size_t size) {
  const std::vector<std::uint8_t> exploded = ExplodeInReader({stored.begin(), stored.end()}, size);
  if (exploded.size() != size) throw GameFileError("is damaged: a packed block unpacks to another size");
  return std::string(exploded.begin(), exploded.end());
}

}  // namespace kelvorn
