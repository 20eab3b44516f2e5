/*
 * Draws an item's boxes from the player's game files in two stages: the boxes are first drawn as
 * palette indexes, then coloured through the town palette into RGBA. The font, the panel and the
 * palette are read for every item, the unique box's frame only when a unique's text is given.
 * BoxesSideBySide works on the finished pictures alone and reads no file.
 */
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

// Between the two boxes.
constexpr int Gap = 8;

// The art one file holds, decoded, with the file named in the reason of a failure.
template <typename Decode>
auto ArtOf(GamePictures& files, ItemFormat game, const char* path, Decode decode) {
  // Outside the try, since a failure to find or read the file comes as a PictureError that already
  // names it.
  const GamePictures::ArchiveFile file = files.GameFile(game, path);
  try {
    return decode(file.bytes);
  } catch (const GameFileError& error) {
    throw PictureError(std::string(path) + " in " + file.archive + " " + error.what());
  }
}

// Nothing is clipped: `onto` must have room for the whole picture at `left`, `top`.
void Paste(RgbaPicture& onto, const RgbaPicture& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(picture.rgba.begin() + 4 * y * picture.width, 4 * picture.width,
                onto.rgba.begin() + 4 * ((top + y) * onto.width + left));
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

RgbaPicture BoxesSideBySide(const GameBoxes& boxes) {
  RgbaPicture both;
  // With both boxes 288 + 8 + 271 = 567 wide and 303 high, else 288 x 60.
  both.width = boxes.infoBox.width + (boxes.uniqueBox ? Gap + boxes.uniqueBox->width : 0);
  both.height = std::max(boxes.infoBox.height, boxes.uniqueBox ? boxes.uniqueBox->height : 0);
  both.rgba.assign(4 * static_cast<std::size_t>(both.width) * static_cast<std::size_t>(both.height), 0);
  // The zero fill is transparent black; this makes the gap and the space under the shorter box
  // opaque.
  for (std::size_t alpha = 3; alpha < both.rgba.size(); alpha += 4) both.rgba[alpha] = 255;
  Paste(both, boxes.infoBox, 0, 0);
  if (boxes.uniqueBox) Paste(both, *boxes.uniqueBox, boxes.infoBox.width + Gap, 0);
  return both;
}

}  // namespace kelvorn
