/*
 * Builds the item-making window: choices on the left, the resulting item's card on the right.
 * Changes to the choices end in handlers such as Preview, which work from the current controls and
 * seed_, and the item they leave in made_ is what the Use button hands to the main window. The
 * window is created once, on the first F3, and reused after that. Its game choice is free only
 * while the main window shows no item; otherwise FollowMainWindow locks it to that item's format,
 * on opening, on activation and after a load. Controls must exist before their handlers are
 * connected, and handlers before the first game is chosen.
 */
#include "windows/MakeItemWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/game_random.h"
#include "game/item_generation.h"
#include "windows/ItemCardWindow_look.h"
#include "windows/main_window_card.h"
#include "toolkit/accessible_text.h"
#include "toolkit/colors.h"
#include "toolkit/handler.h"

using namespace kelvorn;

// Null until the window is first asked for; OpenOrCloseMakeItemWindow fills it.
MakeItemWindow* MakeWindow = nullptr;

namespace {

// The choices stand in a column on the left, each under its caption's column; the card stands on
// the right, as in the card window.
constexpr int captionLeft = 8;
constexpr int controlLeft = 72;
// The widest row has to fit this exactly: a list of 250, a gap of 4, a number of 56, a gap of 4
// and a second number of 56 make 370. Changing one of these widths means changing this sum.
constexpr int choicesWidth = 370;  // from controlLeft
constexpr int listWidth = 250;     // of the affix and spell lists, with their numbers beside
constexpr int numberWidth = 56;
constexpr int rollLeft = controlLeft + listWidth + 4;
constexpr int secondLeft = rollLeft + numberWidth + 4;
// 72 + 370 + 12 = 454, so the card starts 12 pixels right of the widest choice row.
constexpr int cardLeft = controlLeft + choicesWidth + 12;
constexpr int rowPitch = 24;
constexpr int baseListHeight = 102;
constexpr int refusalHeight = 56;
// Not card_look::clientWidth, which is the width of the card window alone; this one adds the
// choices' column to the left of the card.
constexpr int clientWidth = cardLeft + card_look::boxWidth + card_look::margin;
constexpr int typedGoldLimit = 999999;
constexpr char followsText[] = "Follows the main window's format while it shows an item: Convert changes it";

}  // namespace

// CardPicture has to be declared before Boxes in the class, since members are initialised in the
// order of their declaration and Boxes is given the pointer. The affix rows start with null
// controls, because BuildControls has not made them yet.
MakeItemWindow::MakeItemWindow(TForm1& mainWindow)
    : toolkit::Form(&mainWindow),
      CardPicture(new QWidget(this)),
      Boxes(CardPicture, this),
      mainWindow_(mainWindow),
      prefixes_{AffixKind::Prefix, nullptr, nullptr, nullptr, {}},
      suffixes_{AffixKind::Suffix, nullptr, nullptr, nullptr, {}},
      seed_(FreshSeed()) {
  SetCaption("Make item");
  BuildControls();
  // As tall as the main window, so that it stands beside it as one piece.
  SetClientSize(clientWidth, mainWindow.height());

  // The main window has an F3 shortcut of its own from OfferMakeItemWindow; this one lets the same
  // key close the window while the user is working in it.
  AddShortcut(QKeySequence(Qt::Key_F3), [this] { OpenOrClose(); });
  mainWindow.LendUndoTo(*this);
  // Once the load has shown the item: until then the controls show the item before.
  mainWindow.AddOnFormatLoaded(
      [this] { QTimer::singleShot(0, this, [this] { toolkit::RunGuarded([this] { FollowMainWindow(); }); }); });
  // This and the choice of game wait until BuildControls has made the lists and connected the
  // handlers that fill them.
  NormalButton->SetChecked(true);
  // Diablo's until the user or the main window says otherwise; choosing it fills the lists.
  DiabloButton->SetChecked(true);
}

// Only registers the key: the window itself is not built until F3 is first pressed.
void OfferMakeItemWindow(TForm1& mainWindow) {
  mainWindow.AddShortcut(QKeySequence(Qt::Key_F3), [&mainWindow] { OpenOrCloseMakeItemWindow(mainWindow); });
}

// The same window object serves every later call, so closing it must leave the object alive. It is
// a child of the main window, which deletes it in the end.
void OpenOrCloseMakeItemWindow(TForm1& mainWindow) {
  if (MakeWindow == nullptr) MakeWindow = new MakeItemWindow(mainWindow);
  MakeWindow->OpenOrClose();
}

// `top` is the running height of the next row, so a row added here pushes down all that follow. It
// goes from 8 for the game to 32 for the search box, 56 for the list and 56 + 102 + 6 = 164 for
// the drawn controls. Further down, quality stands at 212 and the buttons at 484.
void MakeItemWindow::BuildControls() {
  int top = 8;
  const auto caption = [this](int at, const char* text) { return new toolkit::Label(this, captionLeft, at + 4, text); };
  // Each set of radio buttons gets a parent of its own, because Qt makes buttons under one parent
  // exclusive: without it, choosing a quality would clear the game. Disabling the holder also
  // disables the buttons in it, which is how the game is locked.
  const auto group = [this](int at, int width) {
    auto* holder = new QWidget(this);
    holder->setGeometry(controlLeft, at, width, 21);
    return holder;
  };

  caption(top, "Game:");
  GameGroup = group(top, choicesWidth);
  DiabloButton = new toolkit::RadioButton(GameGroup, 0, 2, 100, "&Diablo (ITM)");
  HellfireButton = new toolkit::RadioButton(GameGroup, 110, 2, 110, "&Hellfire (HIF)");
  GameFollows = new toolkit::Label(GameGroup, 225, 3, "(the main window's)");
  SetHint(GameFollows, followsText, true);
  SetHint(GameGroup, followsText, true);
  top += rowPitch;

  toolkit::Label* BaseSearchCaption = caption(top, "Base:");
  BaseSearch = new toolkit::EditBox(this, controlLeft, top, choicesWidth);
  top += rowPitch;
  BaseList = new toolkit::ListBox(this, controlLeft, top, choicesWidth, baseListHeight);
  top += baseListHeight + 6;
  // Takes the two rows skipped below. It must come before the handlers are connected at the end,
  // which use AnotherButton, DrawnBox and LevelBox, none of them made in this method.
  BuildDrawnControls(top);
  top += 2 * rowPitch;

  caption(top, "Quality:");
  QualityGroup = group(top, choicesWidth);
  NormalButton = new toolkit::RadioButton(QualityGroup, 0, 2, 70, "&Normal");
  MagicButton = new toolkit::RadioButton(QualityGroup, 80, 2, 70, "&Magic");
  UniqueButton = new toolkit::RadioButton(QualityGroup, 160, 2, 70, "&Unique");
  top += rowPitch;

  // The numbers' captions, once over their columns.
  new toolkit::Label(this, rollLeft, top, "Roll");
  new toolkit::Label(this, secondLeft, top, "To hit");
  top += 16;
  toolkit::Label* PrefixBoxCaption = caption(top, "Prefix:");
  PrefixBox = new toolkit::ChoiceBox(this, controlLeft, top, listWidth);
  PrefixRoll = new toolkit::SpinBox(this, rollLeft, top, numberWidth);
  PrefixToHit = new toolkit::SpinBox(this, secondLeft, top, numberWidth);
  top += rowPitch;
  toolkit::Label* SuffixBoxCaption = caption(top, "Suffix:");
  SuffixBox = new toolkit::ChoiceBox(this, controlLeft, top, listWidth);
  SuffixRoll = new toolkit::SpinBox(this, rollLeft, top, numberWidth);
  SuffixToHit = new toolkit::SpinBox(this, secondLeft, top, numberWidth);
  top += rowPitch;
  toolkit::Label* UniqueBoxCaption = caption(top, "Unique:");
  UniqueBox = new toolkit::ChoiceBox(this, controlLeft, top, choicesWidth);
  top += rowPitch;
  toolkit::Label* SpellBoxCaption = caption(top, "Spell:");
  SpellBox = new toolkit::ChoiceBox(this, controlLeft, top, listWidth);
  new toolkit::Label(this, rollLeft, top + 4, "Charges:");
  ChargesRoll = new toolkit::SpinBox(this, secondLeft, top, numberWidth);
  top += rowPitch;
  toolkit::Label* GoldAmountCaption = caption(top, "Gold:");
  GoldAmount = new toolkit::SpinBox(this, controlLeft, top, 80);
  // More than a pile holds can be typed, and becomes the most it holds: a box that stopped at its
  // most would keep 600 of a typed 6000.
  GoldAmount->SetRange(1, typedGoldLimit, MostGold);
  top += rowPitch;
  toolkit::Label* OilBoxCaption = caption(top, "Oil:");
  OilBox = new toolkit::ChoiceBox(this, controlLeft, top, choicesWidth);
  top += rowPitch;
  IdentifiedBox = new toolkit::CheckBox(this, controlLeft, top + 2, 100, "&Identified");
  // Checked before `toggled` is connected, so this does not start a Preview while the card's
  // labels are still to be made.
  IdentifiedBox->SetChecked(true);
  top += rowPitch + 4;
  RefusalLine = new toolkit::Label(this, captionLeft, top, controlLeft + choicesWidth - captionLeft, refusalHeight, "");
  top += refusalHeight + 4;
  UseButton = new toolkit::Button(this, captionLeft, top, 75, "Us&e");
  CloseButton = new toolkit::Button(this, controlLeft + choicesWidth - 75, top, 75, "&Close");

  CardPicture->setGeometry(cardLeft, card_look::margin, card_look::boxWidth, card_look::infoBoxHeight);
  toolkit::SetBackgroundColor(*CardPicture, card_look::ground);
  Boxes.LostBox->move(cardLeft, 0);
  GameLabel = new toolkit::Label(this, cardLeft, 0, "");
  // Stands in the same corner as CardPicture, so only one of the two should be visible at a time.
  CardPlace = new toolkit::Label(this, cardLeft, card_look::margin, card_look::boxWidth, 40,
                                 "The item's card stands here, as the game will show the item, once the choices "
                                 "make one.");
  CardPlace->setWordWrap(true);
  RebuildLine = new toolkit::Label(this, cardLeft, 0, card_look::boxWidth, 0, "");
  RebuildLine->setWordWrap(true);
  RebuildLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Replaces the null pointers set by the constructor. It must stay after the boxes are made and
  // before AffixChanged can be called with these rows.
  prefixes_ = {AffixKind::Prefix, PrefixBox, PrefixRoll, PrefixToHit, {}};
  suffixes_ = {AffixKind::Suffix, SuffixBox, SuffixRoll, SuffixToHit, {}};

  // The captions are labels of their own beside the boxes; a screen reader takes each as its box's
  // label, and names the boxes without one by what they hold.
  for (const auto& [label, box] :
       std::initializer_list<std::pair<toolkit::Label*, QWidget*>>{{BaseSearchCaption, BaseSearch},
                                                                   {PrefixBoxCaption, PrefixBox},
                                                                   {SuffixBoxCaption, SuffixBox},
                                                                   {UniqueBoxCaption, UniqueBox},
                                                                   {SpellBoxCaption, SpellBox},
                                                                   {GoldAmountCaption, GoldAmount},
                                                                   {OilBoxCaption, OilBox}}) {
    label->setBuddy(box);
  }
  toolkit::SetAccessibleText(*GameGroup, "Game", "");
  toolkit::SetAccessibleText(*QualityGroup, "Quality", "");
  toolkit::SetAccessibleText(*BaseSearch, "Base item", "Type part of a name to narrow the list");
  toolkit::SetAccessibleText(*GoldAmount, "Gold", "");
  toolkit::SetAccessibleText(*BaseList, "Base items", "");
  toolkit::SetAccessibleText(*PrefixRoll, "Prefix roll", "");
  toolkit::SetAccessibleText(*PrefixToHit, "Prefix roll to hit", "");
  toolkit::SetAccessibleText(*SuffixRoll, "Suffix roll", "");
  toolkit::SetAccessibleText(*SuffixToHit, "Suffix roll to hit", "");
  toolkit::SetAccessibleText(*ChargesRoll, "Charges", "");
  SetHint(BaseSearch, "Type part of a base item's name to narrow the list");
  SetHint(PrefixRoll, "The prefix's roll, within what the game rolls");
  SetHint(SuffixRoll, "The suffix's roll, within what the game rolls");
  SetHint(PrefixToHit, "The chance to hit the prefix's power adds");
  SetHint(SuffixToHit, "The chance to hit the suffix's power adds");
  SetHint(UseButton, "Shows the item in the main window, to be saved there");

  // Handlers are connected last, so that the ranges and texts set above do not run them on a
  // half-built window. The lambda holds only `this`, so the copies kept by the controls stay valid
  // after this method returns.
  const auto preview = [this] { Preview(); };
  DiabloButton->SetOnClick([this] { GameChanged(); });
  HellfireButton->SetOnClick([this] { GameChanged(); });
  // textEdited comes only from the user's typing; a text set by the program does not start a
  // search.
  connect(BaseSearch, &QLineEdit::textEdited, this, [this] { toolkit::RunGuarded([this] { SearchChanged(); }); });
  // Lets the arrow keys and Enter work the list while the focus stays in the search box.
  BaseSearch->installEventFilter(this);
  BaseList->SetOnChange([this] { BaseChanged(); });
  for (toolkit::RadioButton* quality : {NormalButton, MagicButton, UniqueButton}) {
    quality->SetOnClick([this] { QualityChanged(); });
  }
  PrefixBox->SetOnChange([this] { AffixChanged(prefixes_); });
  SuffixBox->SetOnChange([this] { AffixChanged(suffixes_); });
  for (toolkit::SpinBox* number : {PrefixRoll, PrefixToHit, SuffixRoll, SuffixToHit, ChargesRoll}) {
    number->SetOnChange(preview);
  }
  GoldAmount->SetOnChange([this] { GoldChanged(); });
  UniqueBox->SetOnChange(preview);
  SpellBox->SetOnChange([this] { SpellChanged(); });
  OilBox->SetOnChange(preview);
  connect(IdentifiedBox, &QCheckBox::toggled, this, [this] { toolkit::RunGuarded([this] { Preview(); }); });
  UseButton->SetOnClick([this] { UseButtonClick(); });
  AnotherButton->SetOnClick([this] { AnotherButtonClick(); });
  connect(DrawnBox, &QCheckBox::toggled, this, [this] { toolkit::RunGuarded([this] { DrawnChanged(); }); });
  for (toolkit::CheckBox* box : {OnlyGoodBox, UniqueMonsterBox, SinglePlayerBox}) {
    connect(box, &QCheckBox::toggled, this, [this] { toolkit::RunGuarded([this] { Preview(); }); });
  }
  LevelBox->SetOnChange(preview);
  CloseButton->SetOnClick([this] { Close(); });
}

void MakeItemWindow::OpenOrClose() {
  if (isVisible()) {
    Close();
    return;
  }
  // Done before showing, so the window appears with the right game already chosen and locked or
  // free.
  FollowMainWindow();
  PlaceBeside(mainWindow_);
  show();
}

// Returning true keeps the key from the search box. `taken` starts false, so if BaseListKey does
// not finish, the key goes on to the box as usual.
bool MakeItemWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BaseSearch && event->type() == QEvent::KeyPress) {
    bool taken = false;
    toolkit::RunGuarded([&] { taken = BaseListKey(static_cast<QKeyEvent*>(event)->key()); });
    if (taken) return true;
  }
  return toolkit::Form::eventFilter(watched, event);
}

// Returns whether the key was used. Arrows and Enter count as used even when the list is empty, so
// the search box never gets them.
bool MakeItemWindow::BaseListKey(int key) {
  const int count = BaseList->Count();
  const int now = BaseList->ItemIndex();
  switch (key) {
    case Qt::Key_Down:
      // Stops at the last row instead of wrapping: with 5 rows and row 4 selected, min(5, 4) stays
      // 4. With nothing selected, at -1, the first Down gives row 0, and so does Up.
      if (count > 0) BaseList->SetItemIndex(std::min(now + 1, count - 1));
      return true;
    case Qt::Key_Up:
      if (count > 0) BaseList->SetItemIndex(std::max(now - 1, 0));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A search narrowed to one item needs no arrow key: Enter selects it. With several rows and
      // none selected, Enter does nothing.
      if (count == 1) BaseList->SetItemIndex(0);
      // Called directly, so that Enter also counts on a row that was already selected.
      if (BaseList->ItemIndex() >= 0) BaseChanged();
      return true;
    default: return false;
  }
}

bool MakeItemWindow::event(QEvent* event) {
  // The main window may have loaded an item of the other game while this one stood aside.
  if (event->type() == QEvent::WindowActivate) toolkit::RunGuarded([this] { FollowMainWindow(); });
  return toolkit::Form::event(event);
}

// The radio buttons themselves hold the game. Until one is checked, during construction, this
// answers Itm.
ItemFormat MakeItemWindow::Game() const { return HellfireButton->Checked() ? ItemFormat::Hif : ItemFormat::Itm; }

// Safe to call repeatedly: it sets the lock afresh each time, and when the main window's item is
// gone the game stays as it was but can be chosen again.
void MakeItemWindow::FollowMainWindow() {
  const bool shown = MainWindowCard(mainWindow_).card.has_value();
  GameGroup->setEnabled(!shown);
  GameFollows->setVisible(shown);
  const ItemFormat format = mainWindow_.Document.Format();
  // Without an item the document's format is ignored. With the same format nothing is chosen
  // again, so returning to this window does not disturb the choices.
  if (!shown || format == Game()) return;
  (format == ItemFormat::Hif ? HellfireButton : DiabloButton)->SetChecked(true);
}

void MakeItemWindow::AnotherButtonClick() {
  // The choices stay as they are; only the seed changes, so Preview makes another drop of the same
  // kind.
  seed_ = FreshSeed();
  Preview();
}

void MakeItemWindow::UseButtonClick() {
  // made_ is empty when the choices make no item. It is tested first, so the main window is not
  // asked about replacing its item when there is nothing to put there.
  if (!made_ || !mainWindow_.MayReplaceItem()) return;
  mainWindow_.ShowMadeItem(made_->game, made_->bytes);
  // The next item the user makes is another drop, of a seed of its own.
  seed_ = FreshSeed();
  // Locks the game at once, as FollowMainWindow would. That method reads the main window's
  // controls, which may still show the item before until the load is done.
  GameGroup->setEnabled(false);
  GameFollows->setVisible(true);
  // From here the card shows the next drop, from the new seed, and no longer the item just handed
  // over.
  Preview();
}
