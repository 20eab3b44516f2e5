/*
 * Draws an item's boxes by building its card, turning that into box texts, drawing them with the
 * player's game files and writing the enlarged result as a PNG.
 */
#include "programs/kelvorn-item/card_png.h"

#include <optional>

#include "cards/game_box_text.h"
#include "cards/item_card.h"
#include "pictures/game_boxes.h"
#include "pictures/picture_error.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/png_file.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

int WriteGameCardPicture(ItemFile& item, const std::string& out, int scale, const GameFilesOption& gameFiles) {
  const ItemCard card = BuildItemCard(item.View());
  const std::optional<InfoBoxText> info = InfoBoxTextOf(card);
  // Tested before the game files are opened, so an empty place is reported without them.
  if (!info) {
    ReportFileError(item.path, "the game shows no box for an empty place");
    return Failure;
  }
  std::optional<GamePictures> pictures = OpenGamePictures(gameFiles);
  if (!pictures) return Failure;
  const std::optional<UniqueBoxText> unique = UniqueBoxTextOf(card);
  RgbaPicture picture;
  try {
    // A null pointer stands for no unique box; otherwise it points into the local optional, which
    // outlives the call.
    picture = BoxesSideBySide(DrawGameBoxes(*pictures, item.format, *info, unique ? &*unique : nullptr));
  } catch (const PictureError& error) {
    ReportFileError(item.path, error.what());
    return Failure;
  }
  return WritePngOrReport(out, Enlarged(picture, scale)) ? Success : Failure;
}

}  // namespace kelvorn::cli
