#pragma once
// The game's two item boxes painted as the game paints them, pixel for pixel, as indexes of its
// town palette (Levels\TownData\Town.pal):
// - the information box, 288 x 60: its ground from the control panel, the name and at most four
//   lines under it, each centred, cut where the game stops drawing, all in the box's one colour;
// - the unique item box, 271 x 303, as the game shows it beside the inventory for an identified
//   unique: its frame over black, the stipple that darkens what lies behind it, the title in gold,
//   the divider under it and the powers in white.

#include "game/box_text.h"
#include "pictures/cel_frame.h"
#include "pictures/game_box_art.h"

namespace kelvorn {

// `ground` as InfoBoxGround gives it. Lines past the four the box holds are not drawn.
IndexedPicture DrawInfoBox(const InfoBoxText& text, const IndexedPicture& ground, const SmallFontPictures& font);

// `frame` as UniqueBoxFrame gives it. Powers past the six the box holds are not drawn.
IndexedPicture DrawUniqueBox(const UniqueBoxText& text, const IndexedPicture& frame, const SmallFontPictures& font);

}  // namespace kelvorn
