#include "pictures/game_boxes.h"

#include <algorithm>
#include <string>

#include "pictures/game_box_art.h"
#include "pictures/game_box_drawing.h"
#include "pictures/picture_error.h"

namespace kelvorn {

namespace {

constexpr char PanelPath[] = "CtrlPan\\Panel8.CEL";
constexpr char FontPath[] = "CtrlPan\\SmalText.CEL";
constexpr char UniqueBoxPath[] = "Data\\TextBox2.CEL";

// Between the pictures of a card.
constexpr int Gap = 8;

// The art one file holds, decoded, with the file named in the reason of a failure.
template <typename Decode>
auto ArtOf(GamePictures& files, ItemFormat game, const char* path, Decode decode) {
  const GamePictures::ArchiveFile file = files.GameFile(game, path);
  try {
    return decode(file.bytes);
  } catch (const GameFileError& error) {
    throw PictureError(std::string(path) + " in " + file.archive + " " + error.what());
  }
}

// The picture's opaque pixels over what is there.
void Paste(RgbaPicture& onto, const RgbaPicture& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto from = picture.rgba.begin() + 4 * (y * picture.width + x);
      if (from[3] != 0) std::copy_n(from, 4, onto.rgba.begin() + 4 * ((top + y) * onto.width + left + x));
    }
  }
}

}  // namespace

GameBoxes DrawGameBoxes(GamePictures& files, ItemFormat game, const InfoBoxText& info, const UniqueBoxText* unique) {
  const SmallFontPictures font = ArtOf(files, game, FontPath, DecodeSmallFont);
  const IndexedPicture ground = ArtOf(files, game, PanelPath, InfoBoxGround);
  const Palette palette = files.TownPalette(game);
  GameBoxes boxes;
  boxes.infoBox = Colour(DrawInfoBox(info, ground, font), palette);
  if (unique) {
    const IndexedPicture frame = ArtOf(files, game, UniqueBoxPath, UniqueBoxFrame);
    boxes.uniqueBox = Colour(DrawUniqueBox(*unique, frame, font), palette);
  }
  return boxes;
}

RgbaPicture CardOfGameBoxes(const GameBoxes& boxes, const RgbaPicture* itemPicture) {
  const int pictureHeight = itemPicture ? itemPicture->height + Gap : 0;
  const int leftWidth = std::max(boxes.infoBox.width, itemPicture ? itemPicture->width : 0);
  RgbaPicture card;
  card.width = leftWidth + (boxes.uniqueBox ? Gap + boxes.uniqueBox->width : 0);
  card.height = std::max(pictureHeight + boxes.infoBox.height, boxes.uniqueBox ? boxes.uniqueBox->height : 0);
  card.rgba.assign(4 * static_cast<std::size_t>(card.width) * static_cast<std::size_t>(card.height), 0);
  for (std::size_t alpha = 3; alpha < card.rgba.size(); alpha += 4) card.rgba[alpha] = 255;
  if (itemPicture) Paste(card, *itemPicture, (leftWidth - itemPicture->width) / 2, 0);
  Paste(card, boxes.infoBox, (leftWidth - boxes.infoBox.width) / 2, pictureHeight);
  if (boxes.uniqueBox) Paste(card, *boxes.uniqueBox, leftWidth + Gap, 0);
  return card;
}

}  // namespace kelvorn
