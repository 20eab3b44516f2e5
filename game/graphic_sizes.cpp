#include "game/graphic_sizes.h"

#include "game/facts_data.h"
#include "game/rows_by_index.h"

namespace kelvorn {

namespace {

std::vector<GraphicSize> ReadGraphicSizes() {
  const FactsReader table(facts::ItemGraphicSizesTsv);
  const FactsColumn graphic = table.Column("curs"), cursorFrame = table.Column("frame"), file = table.Column("file"),
                    fileFrame = table.Column("file_frame"), widthPixels = table.Column("width_px"),
                    heightPixels = table.Column("height_px"), widthCells = table.Column("width_cells"),
                    heightCells = table.Column("height_cells"), games = table.Column("game");
  std::vector<GraphicSize> sizes;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    sizes.push_back({table.Number(row, graphic), table.Number(row, cursorFrame), table.Text(row, file),
                     table.Number(row, fileFrame), table.Number(row, widthPixels), table.Number(row, heightPixels),
                     table.Number(row, widthCells), table.Number(row, heightCells), table.GamesOf(row, games)});
  }
  return RowsByIndex(sizes, [](const GraphicSize& size) { return std::optional<std::int32_t>(size.graphic); },
                     facts::ItemGraphicSizesTsv.file);
}

}  // namespace

const std::vector<GraphicSize>& GraphicSizes() {
  static const std::vector<GraphicSize> sizes = ReadGraphicSizes();
  return sizes;
}

const GraphicSize* GraphicSizeOf(std::int32_t graphic, ItemFormat game) {
  const GraphicSize* size = RowAt(GraphicSizes(), graphic);
  return size != nullptr && InGame(size->games, game) ? size : nullptr;
}

}  // namespace kelvorn
