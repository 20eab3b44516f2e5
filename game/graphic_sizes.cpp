/*
 * Builds the list of item graphics from the generated table on first use and looks graphics up in
 * it by number and game.
 */
#include "game/graphic_sizes.h"

#include "game/rows_by_index.h"
#include "game/tables/item_graphic_sizes.h"

namespace kelvorn {

namespace {

std::vector<GraphicSize> ReadGraphicSizes() {
  std::vector<GraphicSize> sizes;
  for (const facts::ItemGraphicSizesRow& row : facts::ItemGraphicSizesRows) {
    // Filled by place in GraphicSize's order; two neighbouring numbers swapped would still
    // compile.
    sizes.push_back({row.curs, row.frame, row.file, row.fileFrame, row.widthPx, row.heightPx, row.widthCells,
                     row.heightCells, row.game});
  }
  return RowsByIndex(sizes, [](const GraphicSize& size) { return std::optional<std::int32_t>(size.graphic); });
}

// A gap or a repeated number stops the build here.
static_assert(EachIndexOnce(facts::ItemGraphicSizesRows,
                            [](const facts::ItemGraphicSizesRow& row) {
                              return std::optional<std::int32_t>(row.curs);
                            }),
              "item_graphic_sizes.tsv has the graphics 0, 1, 2, ... once each");

}  // namespace

const std::vector<GraphicSize>& GraphicSizes() {
  // Built once and kept until the program ends, so pointers from GraphicSizeOf stay valid.
  static const std::vector<GraphicSize> sizes = ReadGraphicSizes();
  return sizes;
}

const GraphicSize* GraphicSizeOf(std::int32_t graphic, ItemFormat game) {
  const GraphicSize* size = RowAt(GraphicSizes(), graphic);
  return size != nullptr && InGame(size->games, game) ? size : nullptr;
}

}  // namespace kelvorn
