// Drawing the card: the information box, the lines it loses, the unique item box and the notes,
// stacked from the top, with the notes taking the room that is left.

#include <algorithm>

#include "windows/ItemCardWindow.h"
#include "windows/ItemCardWindow_look.h"
#include "windows/main_window_words.h"
#include "toolkit/application.h"
#include "toolkit/colors.h"

using namespace kelvorn;

namespace card_look {

toolkit::CentredLine* NewGameLine(QWidget* box, int top, int width) {
  auto* line = new toolkit::CentredLine(box, padding + (InfoBoxWidth - width) / 2, top, width, rowHeight);
  line->SetFont(toolkit::SerifFont(14, true));
  return line;
}

}  // namespace card_look

namespace {

using namespace card_look;

constexpr char noNotesText[] = "Nothing to note: the game shows the item as the card does.";

const char* GameLabelText(ItemFormat game) {
  return game == ItemFormat::Hif ? "As Hellfire shows it" : "As Diablo shows it";
}

QColor ColourOf(CardColour colour) {
  switch (colour) {
    case CardColour::Blue: return blue;
    case CardColour::Gold: return gold;
    case CardColour::White: break;
  }
  return white;
}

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
toolkit::CentredLine& LineAt(std::vector<toolkit::CentredLine*>& lines, std::size_t index, QWidget* box,
                             int width) {
  while (lines.size() <= index) lines.push_back(NewGameLine(box, 0, width));
  return *lines[index];
}

void HideFrom(const std::vector<toolkit::CentredLine*>& lines, std::size_t first) {
  for (std::size_t i = first; i < lines.size(); ++i) lines[i]->hide();
}

}  // namespace

void ItemCardWindow::Draw() {
  MainWindowItem item = MainWindowCard(mainWindow_);
  ShowPicture(item.card);
  ShowCard(item);
}

void ItemCardWindow::ShowCard(const MainWindowItem& item) {
  const std::optional<ItemCard>& card = item.card;
  NameLine->hide();
  HideFrom(ShownLines, 0);
  LostBox->hide();
  UniqueBox->hide();
  // Where the game shows nothing, as for an empty place, the window draws no box either.
  const bool boxShown = card && card->boxShown;
  CardPicture->setVisible(boxShown);
  GameLabel->setVisible(boxShown);
  if (boxShown) {
    GameLabel->SetText(GameLabelText(card->format));
    ShowInfoBox(*card);
    ShowLostLines(*card);
    ShowUniqueBox(*card);
  }
  ShowNotes(item);
  SavePictureButton->setEnabled(boxShown);
  Layout();
}

void ItemCardWindow::ShowInfoBox(const ItemCard& card) {
  if (!card.boxShown) return;
  std::vector<const CardLine*> shown{&card.name};
  for (const CardLine& line : card.lines) {
    if (line.shown) shown.push_back(&line);
  }
  // The game centres its lines in the box as a block, whatever their number.
  const int top = boxTop + (infoRows - static_cast<int>(shown.size())) * rowHeight / 2;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    toolkit::CentredLine& line = i == 0 ? *NameLine : *ShownLines[i - 1];
    line.move(line.x(), top + static_cast<int>(i) * rowHeight);
    ShowGameLine(line, *shown[i], InfoBoxWidth);
  }
}

void ItemCardWindow::ShowLostLines(const ItemCard& card) {
  std::size_t lost = 0;
  for (const CardLine& line : card.lines) {
    if (line.shown) continue;
    toolkit::CentredLine& shown = LineAt(LostLines, lost, LostBox, InfoBoxWidth);
    shown.move(shown.x(), LostCaption->geometry().bottom() + 3 + static_cast<int>(lost) * rowHeight);
    shown.SetStruckOut(true);
    // All of it: the game draws none of it, so no part is cut off.
    shown.SetText(line.text, line.width);
    toolkit::SetTextColor(shown, Faded(ColourOf(line.colour)));
    shown.show();
    ++lost;
  }
  HideFrom(LostLines, lost);
  if (lost == 0) return;
  LostBox->resize(boxWidth, LostCaption->geometry().bottom() + 3 + static_cast<int>(lost) * rowHeight + boxTop);
  LostBox->show();
}

void ItemCardWindow::ShowUniqueBox(const ItemCard& card) {
  if (!card.unique) return;
  ShowGameLine(*UniqueTitle, card.unique->title, UniqueBoxWidth);
  const std::vector<CardLine>& powers = card.unique->powers;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    toolkit::CentredLine& line = LineAt(UniquePowers, i, UniqueBox, UniqueBoxWidth);
    line.move(line.x(), uniquePowersTop + static_cast<int>(i) * uniquePowerPitch);
    ShowGameLine(line, powers[i], UniqueBoxWidth);
  }
  HideFrom(UniquePowers, powers.size());
  UniqueBox->resize(boxWidth, uniquePowersTop + static_cast<int>(powers.size()) * uniquePowerPitch + boxTop);
  UniqueBox->show();
}

void ItemCardWindow::ShowNotes(const MainWindowItem& item) {
  if (!item.card) {
    Notes->SetText(item.noCard);
    return;
  }
  if (item.card->notes.empty()) {
    Notes->SetText(noNotesText);
    return;
  }
  const MainWindowWords words(mainWindow_, item.card->format);
  std::string text;
  for (const CardNote& note : item.card->notes) text += "\x95 " + NoteText(note, words) + "\n";
  Notes->SetText(text);
}

void ItemCardWindow::Layout() {
  const int boxesTop = PictureArea->isVisibleTo(this) ? PictureArea->height() : 0;
  InfoBox->move(0, boxesTop);
  int top = boxesTop + infoBoxHeight;
  if (UniqueBox->isVisibleTo(this)) {
    UniqueBox->move(0, top + margin / 2);
    top = UniqueBox->geometry().bottom() + 1;
  }
  CardPicture->resize(boxWidth, top);
  top = margin;
  if (CardPicture->isVisibleTo(this)) {
    top = CardPicture->geometry().bottom() + 1 + margin / 2;
    GameLabel->move(margin + boxWidth - GameLabel->width(), top);
    top = GameLabel->geometry().bottom() + 1 + margin / 2;
  }
  if (LostBox->isVisibleTo(this)) {
    LostBox->move(margin, top);
    top = LostBox->geometry().bottom() + 1 + margin;
  }
  const int buttonsTop = height() - margin - SavePictureButton->height();
  const int picturesLineTop = buttonsTop - margin / 2 - PicturesLine->height();
  Notes->setGeometry(margin, top, boxWidth, std::max(0, picturesLineTop - margin / 2 - top));
  PicturesLine->move(margin, picturesLineTop);
  SavePictureButton->move(margin, buttonsTop);
  GameFilesButton->move(GameFilesButton->x(), buttonsTop);
  CloseButton->move(margin + boxWidth - CloseButton->width(), buttonsTop);
}
