#pragma once
// How the item card window imitates the game's boxes: their ground, the font colours, and the sizes
// at the game's scale, one of its pixels to one of ours.

#include <QColor>

#include "game/game_font.h"
#include "toolkit/centred_line.h"

namespace card_look {

// The game takes its font colours from its palette, which we do not have; these are chosen by eye
// to come close to its white, blue and gold on the near-black ground of its boxes.
const QColor ground(0x10, 0x0E, 0x0C);
const QColor white(0xF0, 0xEE, 0xE8);
const QColor blue(0x8C, 0x8C, 0xFF);
const QColor gold(0xD8, 0xBC, 0x78);
// Lines the game never shows keep their colour, faded towards the ground.
constexpr double lostFading = 0.55;
// Captions of our own on the card, set apart from the game's texts.
const QColor caption(0x9A, 0x96, 0x8E);

// A line of the game's text in one of its boxes, `width` wide and centred in the game's field: a
// serif close to the game's letter height, whose letters are then spaced to the widths the game
// gives each line, so that lines fill the box as far as they do in the game.
toolkit::CentredLine* NewGameLine(QWidget* box, int top, int width);

constexpr int margin = 8;
constexpr int padding = 8;  // left and right of the game's field inside a box
constexpr int boxTop = 6;   // above the first row of a box and below the last
constexpr int rowHeight = 18;
constexpr int infoRows = 1 + static_cast<int>(kelvorn::InfoBoxLines);
constexpr int boxWidth = kelvorn::InfoBoxWidth + 2 * padding;
constexpr int infoBoxHeight = infoRows * rowHeight + 2 * boxTop;
// The game puts the unique box's powers on every second of its rows, under a divider.
constexpr int uniqueTitleTop = boxTop;
constexpr int uniqueDividerTop = uniqueTitleTop + rowHeight + 3;
constexpr int uniquePowersTop = uniqueDividerTop + 6;
constexpr int uniquePowerPitch = 22;
constexpr int clientWidth = boxWidth + 2 * margin;
// The row that chooses how the boxes are shown, above them.
constexpr int viewRowHeight = 21;
constexpr int pictureTop = margin + viewRowHeight + margin / 2;
constexpr int zoomBoxWidth = 48;
constexpr int defaultZoom = 2;
constexpr int minimumNotesHeight = 64;
// The window opens tall enough for eight lines of notes under the item's picture, where the screen
// has room.
constexpr int openingNotesHeight = 8 * 14 + 8;

}  // namespace card_look
