/*
 * Builds and fills the labels that show an item card: the name with the lines the game shows, the
 * lines it loses, and the powers of a unique item. Show first hides what an earlier card left,
 * then three helpers bring back what the new card needs. The lists of lost lines and unique powers
 * only grow, and their spare labels stay hidden for later cards. Stack must follow Show, because
 * it reads the unique box's visibility and height.
 */
#include "windows/item_card_boxes.h"

#include <algorithm>

#include "windows/ItemCardWindow_look.h"
#include "toolkit/accessible_text.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"

using namespace kelvorn;

namespace card_look {

// Half of the spare width goes to the left, so lines of different widths share one centre; a line
// as wide as InfoBoxWidth starts at the padding itself.
toolkit::CentredLine* NewGameLine(QWidget* box, int top, int width) {
  auto* line = new toolkit::CentredLine(box, padding + (InfoBoxWidth - width) / 2, top, width, rowHeight);
  line->SetFont(toolkit::SerifFont(14, true));
  return line;
}

}  // namespace card_look

namespace {

using namespace card_look;

toolkit::Panel* GameBox(QWidget* parent, int top, int height) {
  auto* box = new toolkit::Panel(parent, 0, top, boxWidth, height);
  toolkit::SetBackgroundColor(*box, ground);
  return box;
}

QColor ColourOf(CardColour colour) {
  switch (colour) {
    case CardColour::Blue: return blue;
    case CardColour::Gold: return gold;
    case CardColour::White: break;
  }
  // Reached for White and for a value outside the enumeration alike.
  return white;
}

// Moves each channel from the colour toward the box's ground by the share lostFading: 0 would
// leave the colour, 1 would give the ground, and a half would turn 200 over a ground of 100 into
// 150.
QColor Faded(const QColor& colour) {
  const auto fade = [](int from, int to) { return static_cast<int>(from + (to - from) * lostFading); };
  return QColor(fade(colour.red(), ground.red()), fade(colour.green(), ground.green()),
                fade(colour.blue(), ground.blue()));
}

// The part of the line the game draws, spaced to the width it has there.
void ShowGameLine(toolkit::CentredLine& line, const CardLine& card, int fieldWidth) {
  line.SetText(card.text.substr(0, card.drawnLength), std::min(card.width, fieldWidth));
  toolkit::SetTextColor(line, ColourOf(card.colour));
  line.show();
}

// The line at `index` of a row of lines in `box` that grows as needed.
toolkit::CentredLine& LineAt(std::vector<toolkit::CentredLine*>& lines, std::size_t index, QWidget* box, int width) {
  while (lines.size() <= index) lines.push_back(NewGameLine(box, 0, width));
  return *lines[index];
}

void HideFrom(const std::vector<toolkit::CentredLine*>& lines, std::size_t first) {
  for (std::size_t i = first; i < lines.size(); ++i) lines[i]->hide();
}

// Needs at most InfoBoxLines shown lines under the name: those labels are made once in the
// constructor, and this list does not grow here.
void ShowInfoBox(ItemCardBoxes& boxes, const ItemCard& card) {
  std::vector<const CardLine*> shown{&card.name};
  for (const CardLine& line : card.lines) {
    if (line.shown) shown.push_back(&line);
  }
  // The game centres its lines in the box as a block, whatever their number.
  const int top = boxTop + (infoRows - static_cast<int>(shown.size())) * rowHeight / 2;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The name takes place 0 of `shown`, which puts the card's lines one place behind in
    // ShownLines.
    toolkit::CentredLine& line = i == 0 ? *boxes.NameLine : *boxes.ShownLines[i - 1];
    line.move(line.x(), top + static_cast<int>(i) * rowHeight);
    ShowGameLine(line, *shown[i], InfoBoxWidth);
  }
}

void ShowLostLines(ItemCardBoxes& boxes, const ItemCard& card) {
  std::size_t lost = 0;
  const int firstTop = boxes.LostCaption->geometry().bottom() + 3;
  for (const CardLine& line : card.lines) {
    if (line.shown) continue;
    toolkit::CentredLine& shown = LineAt(boxes.LostLines, lost, boxes.LostBox, InfoBoxWidth);
    // Placed by the count of lost lines, not by the place in card.lines, so that the shown lines
    // skipped above leave no holes.
    shown.move(shown.x(), firstTop + static_cast<int>(lost) * rowHeight);
    shown.SetStruckOut(true);
    // All of it: the game draws none of it, so no part is cut off.
    shown.SetText(line.text, line.width);
    toolkit::SetTextColor(shown, Faded(ColourOf(line.colour)));
    shown.show();
    ++lost;
  }
  HideFrom(boxes.LostLines, lost);
  // The box stays hidden, as Show left it.
  if (lost == 0) return;
  boxes.LostBox->resize(boxWidth, firstTop + static_cast<int>(lost) * rowHeight + boxTop);
  boxes.LostBox->show();
}

void ShowUniqueBox(ItemCardBoxes& boxes, const ItemCard& card) {
  if (!card.unique) return;
  ShowGameLine(*boxes.UniqueTitle, card.unique->title, UniqueBoxWidth);
  const std::vector<CardLine>& powers = card.unique->powers;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    toolkit::CentredLine& line = LineAt(boxes.UniquePowers, i, boxes.UniqueBox, UniqueBoxWidth);
    line.move(line.x(), uniquePowersTop + static_cast<int>(i) * uniquePowerPitch);
    ShowGameLine(line, powers[i], UniqueBoxWidth);
  }
  HideFrom(boxes.UniquePowers, powers.size());
  // The box is made with no height and takes it from the number of powers, so Stack can place what
  // follows only after this.
  boxes.UniqueBox->resize(boxWidth, uniquePowersTop + static_cast<int>(powers.size()) * uniquePowerPitch + boxTop);
  boxes.UniqueBox->show();
}

}  // namespace

const char* CardGameText(ItemFormat game) {
  // Any format other than Hif, None included, gets the Diablo text.
  return game == ItemFormat::Hif ? "As Hellfire shows it" : "As Diablo shows it";
}

ItemCardBoxes::ItemCardBoxes(QWidget* picture, QWidget* lostParent) {
  InfoBox = GameBox(picture, 0, infoBoxHeight);
  NameLine = NewGameLine(InfoBox, 0, InfoBoxWidth);
  for (std::size_t i = 0; i < InfoBoxLines; ++i) ShownLines.push_back(NewGameLine(InfoBox, 0, InfoBoxWidth));
  UniqueBox = GameBox(picture, 0, 0);
  UniqueTitle = NewGameLine(UniqueBox, uniqueTitleTop, UniqueBoxWidth);
  new toolkit::Bevel(UniqueBox, padding, uniqueDividerTop, InfoBoxWidth, 2);

  LostBox = GameBox(lostParent, 0, 0);
  LostBox->move(margin, 0);
  LostCaption = new toolkit::Label(LostBox, padding, boxTop, LostLinesCaption);
  toolkit::SetTextColor(*LostCaption, caption);

  // The boxes show no caption of their own; a screen reader names them as the user sees them.
  toolkit::SetAccessibleText(*InfoBox, "Information box", "The item as the game's information box prints it");
  toolkit::SetAccessibleText(*UniqueBox, "Unique item box", "The unique item's powers as the game prints them");
  toolkit::SetAccessibleText(*LostBox, LostLinesCaption, "");
}

void ItemCardBoxes::Show(const ItemCard* card) {
  NameLine->hide();
  HideFrom(ShownLines, 0);
  LostBox->hide();
  UniqueBox->hide();
  // Leaves the information box itself in place, bare of lines.
  if (card == nullptr || !card->boxShown) return;
  ShowInfoBox(*this, *card);
  ShowLostLines(*this, *card);
  ShowUniqueBox(*this, *card);
}

int ItemCardBoxes::Stack(int top) {
  InfoBox->move(0, top);
  int bottom = top + infoBoxHeight;
  // Asks whether the box was hidden on its own account; isVisible() would also say no while the
  // window around it is not yet shown.
  if (UniqueBox->isVisibleTo(UniqueBox->parentWidget())) {
    UniqueBox->move(0, bottom + margin / 2);
    // QRect's bottom() is the last row inside, so a box at 100 that is 50 high gives 149, and the
    // next free row is 150.
    bottom = UniqueBox->geometry().bottom() + 1;
  }
  return bottom;
}
