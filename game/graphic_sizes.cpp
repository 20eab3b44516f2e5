#include "game/graphic_sizes.h"

#include "game/rows_by_index.h"
#include "game/tables/item_graphic_sizes.h"

namespace kelvorn {

namespace {

std::vector<GraphicSize> ReadGraphicSizes() {
  std::vector<GraphicSize> sizes;
  for (const facts::ItemGraphicSizesRow& row : facts::ItemGraphicSizesRows) {
    sizes.push_back({row.curs, row.frame, row.file, row.fileFrame, row.widthPx, row.heightPx, row.widthCells,
                     row.heightCells, row.game});
  }
  return RowsByIndex(sizes, [](const GraphicSize& size) { return std::optional<std::int32_t>(size.graphic); },
                     facts::ItemGraphicSizesFile);
}

}  // namespace

const std::vector<GraphicSize>& GraphicSizes() {
  static const std::vector<GraphicSize> sizes = ReadGraphicSizes();
  return sizes;
}

}  // namespace kelvorn
