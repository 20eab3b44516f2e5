/*
 * Lets the user look through the heroes in the game's saves and carry an item from a hero to the
 * main window or back. OpenSave sets save_ and hero_ together, ShowHero rebuilds the list, the
 * grid and the strip from them, and ChooseItem selects one item in all three. The three share one
 * index, the item's position in hero_->items. Taking an item notes its save and slot, and putting
 * back compares that note with the open save to choose the place. After a write the save is opened
 * again, so that the window shows the hero as the file now holds it.
 */
#include "windows/HeroesWindow.h"

#include <QFile>

#include <algorithm>

#include "cards/item_card.h"
#include "game/hero_layouts.h"
#include "heroes/hero_put.h"
#include "heroes/save_kinds.h"
#include "heroes/save_search.h"
#include "heroes/save_writing.h"
#include "files/file_paths.h"
#include "items/encodings.h"
#include "items/item_files.h"
#include "pictures/picture_error.h"
#include "toolkit/accessible_text.h"
#include "toolkit/code_page.h"
#include "toolkit/handler.h"
#include "toolkit/message_box.h"
#include "windows/ItemCardWindow_look.h"
#include "windows/window_title.h"

using namespace kelvorn;

HeroesWindow* HeroesForm = nullptr;

namespace {

constexpr int margin = 8;
constexpr int rowPitch = 28;
constexpr int listWidth = hero_inventory_look::width;
constexpr int listHeight = 110;
// The 12 is the gap between the left column, which holds grid, strip and list, and the card's
// column.
constexpr int cardLeft = margin + listWidth + 12;
constexpr int clientWidth = cardLeft + card_look::boxWidth + margin;
constexpr int buttonWidth = 96;

constexpr char closeTheGame[] = "Close the game before \"Put back\": it rewrites its save at every change of level.";
constexpr char saveFilter[] = "Saves of the game|*.sv;*.hsv;*.drv|All files|*";

// "left hand" for left-hand: the place as the caption names it.
std::string PlaceWords(const HeroSlot& slot) {
  std::string words = SlotName(slot);
  for (char& c : words) c = c == '-' ? ' ' : c;
  return words;
}

std::string CardName(const HeroItem& item, ItemFormat game) {
  ItemRecord bytes = item.record;
  return BuildItemCard(RecordView(bytes, game)).name.text;
}

// Bytes of the game's code page in the file-name encoding, as captions take them.
std::string CaptionText(const std::string& bytes) {
  return QFile::encodeName(toolkit::ToDisplay(bytes, toolkit::CodePage::Western1252)).toStdString();
}

// A path in the file-name encoding as the window's texts take it: bytes of the game's code page.
std::string PathText(const std::string& path) {
  return toolkit::FromDisplay(QFile::decodeName(path.c_str()), toolkit::CodePage::Western1252);
}

}  // namespace

// Boxes is built on CardPicture, so CardPicture must stay declared before it in the class: members
// are initialized in the order of their declaration.
HeroesWindow::HeroesWindow(TForm1& mainWindow, ItemPictures& pictures)
    : toolkit::Form(&mainWindow),
      CardPicture(new QWidget(this)),
      Boxes(CardPicture, this),
      mainWindow_(mainWindow),
      pictures_(pictures) {
  SetCaption("Heroes");
  BuildControls();
  SetClientSize(clientWidth, mainWindow.height());
  AddShortcut(QKeySequence(Qt::Key_F6), [this] { OpenOrClose(); });
  OpenDialog1.SetTitle("Open save");
  OpenDialog1.SetFilter(saveFilter);
}

// The window is made at the first F6 and kept in HeroesForm for later presses. The shortcut holds
// references to both arguments, so they must outlive it.
void OfferHeroesWindow(TForm1& mainWindow, ItemPictures& pictures) {
  mainWindow.AddShortcut(QKeySequence(Qt::Key_F6), [&mainWindow, &pictures] {
    if (HeroesForm == nullptr) HeroesForm = new HeroesWindow(mainWindow, pictures);
    HeroesForm->OpenOrClose();
  });
}

// Places the rows from the top down, with top as the running position; a control moved to another
// row changes the place of those after it.
void HeroesWindow::BuildControls() {
  int top = margin;
  new toolkit::Label(this, margin, top + 4, "Save:");
  // The label's 40 pixels are added to the left edge and taken off the width, so the box ends 12
  // pixels before the Open button, the same gap as between the columns.
  SaveBox = new toolkit::ChoiceBox(this, margin + 40, top, listWidth + card_look::boxWidth - 40 - buttonWidth);
  OpenButton = new toolkit::Button(this, clientWidth - margin - buttonWidth, top - 2, buttonWidth, "&Open save...");
  top += rowPitch;
  HeroLine = new toolkit::Label(this, margin, top, clientWidth - 2 * margin, 17, "");
  top += 22;
  Inventory = new HeroInventory(this, margin, top);
  CardPicture->move(cardLeft, top);
  top += hero_inventory_look::height + 8;
  Slots = new HeroSlotStrip(this, margin, top);
  // Drawn controls without captions; a screen reader names them by what they show.
  toolkit::SetAccessibleText(*Inventory, "Hero's inventory", "");
  toolkit::SetAccessibleText(*CardPicture, "Item card", "");
  toolkit::SetAccessibleText(*Slots, "Hero's equipped items", "");
  top += hero_strip_look::height + 8;
  ItemList = new toolkit::ListBox(this, margin, top, listWidth, listHeight);
  top += listHeight + 8;
  StatusLine = new toolkit::Label(this, margin, top, clientWidth - 2 * margin, 34, closeTheGame);
  StatusLine->setWordWrap(true);
  top += 40;
  TakeButton = new toolkit::Button(this, margin, top, buttonWidth, "&Take");
  PutBackButton = new toolkit::Button(this, margin + buttonWidth + 8, top, buttonWidth, "&Put back");
  CloseButton = new toolkit::Button(this, clientWidth - margin - buttonWidth, top, buttonWidth, "Close");
  // By now top is 158 pixels below the list's upper edge (110 + 8 + 40), so this box starts 38
  // pixels below that edge, in the card's column.
  Boxes.LostBox->move(cardLeft, top - 120);

  toolkit::SetAccessibleText(*SaveBox, "Save", "The game's saves found; F4 opens the list");
  toolkit::SetAccessibleText(*ItemList, "Items", "Every item the hero carries, by its place");
  SetHint(Slots, "Head, left ring, right ring, amulet, left hand, right hand, chest; then the belt's eight slots");
  SetHint(TakeButton, "Shows the chosen item in the main window, as a load does");
  SetHint(PutBackButton, "Writes the main window's item into the hero, where it came from");

  SaveBox->SetOnChange([this] {
    // The index counts in saves_, which FindSaves lists in the box in the same order; -1, for no
    // entry, opens nothing.
    const int index = SaveBox->ItemIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < saves_.size())
      OpenSave(saves_[static_cast<std::size_t>(index)]);
  });
  ItemList->SetOnChange([this] { ChooseItem(ItemList->ItemIndex()); });
  Inventory->SetOnChoose([this](int index) { ChooseItem(index); });
  Slots->SetOnChoose([this](int index) { ChooseItem(index); });
  OpenButton->SetOnClick([this] { OpenButtonClick(); });
  TakeButton->SetOnClick([this] { TakeButtonClick(); });
  PutBackButton->SetOnClick([this] { PutBackButtonClick(); });
  CloseButton->SetOnClick([this] { Close(); });
}

void HeroesWindow::OpenOrClose() {
  if (isVisible()) {
    Close();
    return;
  }
  FindSaves();
  PlaceBeside(mainWindow_);
  show();
}

// Rebuilds saves_ and the save box together, since the box's index is used to look up saves_.
// Without a found game folder the search goes on with the environment's folders alone.
void HeroesWindow::FindSaves() {
  const std::optional<std::string> gameFolder =
      pictures_.Search().found ? std::optional<std::string>(pictures_.Search().found->folder) : std::nullopt;
  saves_.clear();
  for (const std::string& folder : SaveFolders(gameFolder, ProcessGameFolderEnvironment())) {
    for (const std::string& path : SavesIn(folder)) saves_.push_back(path);
  }
  // A save opened through the dialog may lie outside the folders searched; it is added so that the
  // box can still show it.
  if (save_ && std::find(saves_.begin(), saves_.end(), save_->path) == saves_.end()) saves_.push_back(save_->path);
  std::vector<std::string> entries;
  for (const std::string& path : saves_) entries.push_back(PathText(path));
  SaveBox->SetItems(entries);
  // Opens the first save found only while none is open, so a search does not replace the user's
  // choice. It can fail and leave save_ empty, which is why save_ is tested again below.
  if (!save_ && !saves_.empty()) OpenSave(saves_.front());
  const auto shown = save_ ? std::find(saves_.begin(), saves_.end(), save_->path) : saves_.end();
  SaveBox->SetItemIndex(shown == saves_.end() ? -1 : static_cast<int>(shown - saves_.begin()));
}

void HeroesWindow::OpenButtonClick() {
  if (!OpenDialog1.Execute()) return;
  // Opened before the search, because FindSaves adds the open save's path to the list and selects
  // it.
  OpenSave(OpenDialog1.FileName());
  FindSaves();
}

// Keeps save_ and hero_ either both set or both empty, which ShowHero relies on when it reads
// save_ after testing hero_ alone. The path must not refer to save_'s own string, which the reset
// destroys.
void HeroesWindow::OpenSave(const std::string& path) {
  save_.reset();
  hero_.reset();
  try {
    HeroSave save = OpenHeroSave(path, ThisComputerName());
    hero_ = ReadHero(save);
    // Stored only after ReadHero has succeeded: a save whose hero cannot be read leaves both
    // members empty.
    save_ = std::move(save);
    StatusLine->SetText(closeTheGame);
  } catch (const UserError& error) {
    StatusLine->SetText(PathText(NameOf(path)) + " " + error.what());
  }
  ShowHero();
}

void HeroesWindow::ShowHero() {
  std::vector<std::string> entries;
  std::vector<HeroInventory::Shown> shown;
  std::vector<HeroSlotStrip::Shown> boxes;
  if (hero_) {
    HeroLine->SetText(hero_->name + ", " + HeroClassName(hero_->heroClass, hero_->game) + ", level " +
                      std::to_string(hero_->level) + ", " + std::to_string(hero_->gold) + " gold (" +
                      std::string(save_->kind.name) + ")");
    for (const HeroItem& item : hero_->items) {
      entries.push_back(SlotName(item.slot) + ": " + CardName(item, hero_->game));
      QImage picture;
      ItemRecord bytes = item.record;
      const RecordView record(bytes, hero_->game);
      try {
        picture = pictures_.Picture(record.Word(FieldId::Graphic), hero_->game, record.Word(FieldId::UseAllowed) != 0);
      } catch (const PictureError&) {
        // Without the game files the cells stay bare; the card still names the item.
      }
      // Every item adds one entry to the list and one to shown, bare picture or not, so this index
      // is also the item's position in hero_->items. The strip gets it explicitly because it skips
      // inventory items.
      const int index = static_cast<int>(shown.size());
      shown.push_back({item.cells, picture});
      if (item.slot.area == SlotArea::Body) boxes.push_back({static_cast<int>(item.slot.index), index, picture});
      if (item.slot.area == SlotArea::Belt) {
        // Belt boxes follow the body slots in the strip: with seven body slots, belt index 2
        // becomes box 9.
        boxes.push_back({static_cast<int>(BodySlotCount + item.slot.index), index, picture});
      }
    }
  } else {
    HeroLine->SetText("");
  }
  ItemList->SetItems(entries);
  Inventory->Show(std::move(shown), -1);
  Slots->Show(std::move(boxes));
  PutBackButton->setEnabled(save_ && save_->kind.singlePlayer);
  // Clears the old choice, which would otherwise point into the former hero's items. It comes last
  // because it needs the new hero_ and the refilled list.
  ChooseItem(-1);
}

// The list's selection decides which item is chosen. The pointer leads into hero_, so it is
// invalid once OpenSave has run.
const HeroItem* HeroesWindow::ChosenItem() const {
  const int index = ItemList->ItemIndex();
  if (!hero_ || index < 0 || static_cast<std::size_t>(index) >= hero_->items.size()) return nullptr;
  return &hero_->items[static_cast<std::size_t>(index)];
}

void HeroesWindow::ChooseItem(int index) {
  // A choice made in the grid or the strip has to reach the list before ChosenItem reads it below;
  // one made in the list is already there.
  if (ItemList->ItemIndex() != index) ItemList->SetItemIndex(index);
  Inventory->Choose(index);
  Slots->Choose(index);
  const HeroItem* item = ChosenItem();
  TakeButton->setEnabled(item != nullptr);
  std::optional<ItemCard> card;
  if (item) {
    ItemRecord bytes = item->record;
    card = BuildItemCard(RecordView(bytes, hero_->game));
  }
  Boxes.Show(card ? &*card : nullptr);
  CardPicture->setVisible(card && card->boxShown);
  if (card && card->boxShown) CardPicture->resize(card_look::boxWidth, Boxes.Stack(0));
}

void HeroesWindow::TakeButtonClick() {
  const HeroItem* item = ChosenItem();
  if (!item) return;
  // Taking an item replaces the main window's, as a load does.
  if (!mainWindow_.MayReplaceItem()) return;
  // Noted only after the user has let the main window's item go, so a cancelled take keeps the
  // earlier note.
  takenSave_ = save_->path;
  takenSlot_ = item->slot;
  mainWindow_.ShowUnsavedItem(
      hero_->game, item->record,
      HeroSlotOrigin(window_title::HeroItemName(CaptionText(hero_->name), PlaceWords(item->slot))));
}

void HeroesWindow::PutBackButtonClick() {
  if (!save_ || !hero_) return;
  const ItemFormat format = mainWindow_.Document.Format();
  ItemRecord bytes = mainWindow_.Document.Record(format);
  RecordView record(bytes, format);
  // Stores the controls as they stand, unsaved edits included, into the local bytes and not into
  // the document. A text that cannot be stored throws here, before the question and before
  // anything is written.
  mainWindow_.StoreControls(record);
  // Into the inventory place it came from; an item from a body slot, the belt or elsewhere goes to
  // the first free place.
  PutPlace place{PutPlace::Kind::FirstFree};
  // The old place counts only in the save it was taken from: an item taken from one save and put
  // into another goes to the first free place.
  const bool backWhereItWas = takenSave_ == save_->path && takenSlot_ && takenSlot_->area == SlotArea::Inventory;
  if (backWhereItWas) {
    place.kind = PutPlace::Kind::Slot;
    place.slot = *takenSlot_;
  }
  const std::string name = ReadName(record.NameField(FieldId::IdentifiedName));
  std::string question = backWhereItWas
                             ? "Put " + name + " back into " + hero_->name + "'s " + SlotName(*takenSlot_) + "?"
                             : "Put " + name + " into the first free place of " + hero_->name + "'s inventory?";
  // Added only for an item from a body slot or the belt of this same save, to explain why it will
  // not return there.
  if (takenSave_ == save_->path && takenSlot_ && !backWhereItWas) {
    question += " It came from " + PlaceWords(*takenSlot_) + ", where Kelvorn puts no item back.";
  }
  if (!toolkit::AskYesNo(question + " " + closeTheGame)) return;
  const PutResult result = PutItem(*save_, place, bytes, format);
  // Both this call and PutItem read save_, so they must come before OpenSave, which empties it.
  const std::string copy = ReplaceSave(save_->path, save_->archive.Bytes(), result.archive);
  // A copy, because OpenSave resets save_ before it uses the path.
  const std::string path = save_->path;
  OpenSave(path);
  toolkit::ShowMessage("Put " + name + " into " + PlaceText(result) + ". The old save is kept as " + PathText(copy) +
                       ".");
}
