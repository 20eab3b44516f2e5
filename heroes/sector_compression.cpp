#include "heroes/sector_compression.h"

#include "pictures/storm_library.h"

namespace kelvorn {

std::optional<std::string> ExplodeSector(std::string_view stored, std::size_t size) {
  std::string bytes(size, '\0');
  int length = static_cast<int>(size);
  std::string input(stored);
  if (!Storm().explode(bytes.data(), &length, input.data(), static_cast<int>(input.size())) ||
      static_cast<std::size_t>(length) != size) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ImplodeSector(std::string_view bytes) {
  std::string input(bytes);
  std::string imploded(bytes.size(), '\0');
  int length = static_cast<int>(imploded.size());
  if (!Storm().implode(imploded.data(), &length, input.data(), static_cast<int>(input.size())) ||
      static_cast<std::size_t>(length) >= bytes.size()) {
    return std::nullopt;
  }
  imploded.resize(static_cast<std::size_t>(length));
  return imploded;
}

}  // namespace kelvorn
