/*
 * Turns a Graphic value into its CEL file, frame and size by looking up one row of the size table.
 */
#include "pictures/graphic_place.h"

#include "game/graphic_sizes.h"

namespace kelvorn {

std::optional<GraphicPlace> GraphicPlaceOf(std::int32_t graphic) {
  const std::vector<GraphicSize>& sizes = GraphicSizes();
  // The sign is tested first, as the cast would make -1 a huge index.
  if (graphic < 0 || static_cast<std::size_t>(graphic) >= sizes.size()) return std::nullopt;
  const GraphicSize& size = sizes[static_cast<std::size_t>(graphic)];
  return GraphicPlace{size.file == "objcurs2.cel" ? CelFile::Objcurs2 : CelFile::Objcurs, size.fileFrame,
                      size.widthPixels, size.heightPixels};
}

}  // namespace kelvorn
