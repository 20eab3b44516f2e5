#include "pictures/game_box_art.h"

namespace kelvorn {

namespace {

// The panel's frame is drawn into a buffer 144 rows high with its bottom row at the buffer's last;
// the box's ground is the buffer's rows 62 to 121 at x 177 to 464.
constexpr int PanelWidth = 640;
constexpr int PanelRows = 144;
constexpr int InfoBoxLeft = 177;
constexpr int InfoBoxTopRow = 62;

}  // namespace

IndexedPicture InfoBoxGround(const std::vector<std::uint8_t>& panel) {
  const IndexedPicture whole = DecodeCelFrame(panel, 1, PanelWidth, PanelRows, CelHeader::None);
  IndexedPicture ground;
  ground.width = InfoBoxWidth;
  ground.height = InfoBoxHeight;
  ground.indexes.reserve(static_cast<std::size_t>(InfoBoxWidth * InfoBoxHeight));
  for (int row = 0; row < InfoBoxHeight; ++row) {
    const auto from = whole.indexes.begin() + (InfoBoxTopRow + row) * PanelWidth + InfoBoxLeft;
    ground.indexes.insert(ground.indexes.end(), from, from + InfoBoxWidth);
  }
  // The game copies the ground whole, the panel's pixels of index 0 and those its frame leaves
  // out alike.
  ground.opaque.assign(ground.indexes.size(), 1);
  return ground;
}

SmallFontPictures DecodeSmallFont(const std::vector<std::uint8_t>& font) {
  SmallFontPictures pictures;
  for (int frame = 1; frame <= SmallFontFrames; ++frame) {
    pictures.frames[static_cast<std::size_t>(frame)] =
        DecodeCelFrame(font, frame, SmallFontCellWidth, SmallFontCellHeight, CelHeader::None);
  }
  return pictures;
}

IndexedPicture UniqueBoxFrame(const std::vector<std::uint8_t>& textBox) {
  return DecodeCelFrame(textBox, 1, UniqueBoxFrameWidth, UniqueBoxFrameHeight, CelHeader::None);
}

}  // namespace kelvorn
