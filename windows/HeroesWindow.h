#pragma once
// The "Heroes" window: the game's saves found, a hero's inventory drawn as the game's 10 x 4 grid
// with the items' pictures, its body slots and belt, and the card of the item chosen. "Take" shows
// the item in the main window as a load shows a file; "Put back" writes the main window's item into
// a single-player hero, where it came from, after asking. Opened and closed with F6.

#include <optional>
#include <string>
#include <vector>

#include "heroes/hero.h"
#include "toolkit/buttons.h"
#include "toolkit/choice_box.h"
#include "toolkit/file_dialog.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "windows/Glavni.h"
#include "windows/hero_inventory.h"
#include "windows/hero_slot_strip.h"
#include "windows/item_card_boxes.h"
#include "windows/item_pictures.h"

class HeroesWindow : public toolkit::Form {
 public:
  HeroesWindow(TForm1& mainWindow, ItemPictures& pictures);

  toolkit::ChoiceBox* SaveBox;  // the saves found; F4 opens its list
  toolkit::Button* OpenButton;
  toolkit::Label* HeroLine;
  HeroInventory* Inventory;
  HeroSlotStrip* Slots;        // the body slots and the belt
  toolkit::ListBox* ItemList;  // every item: body slots, inventory, belt
  QWidget* CardPicture;
  ItemCardBoxes Boxes;
  toolkit::Label* StatusLine;
  toolkit::Button* TakeButton;
  toolkit::Button* PutBackButton;
  toolkit::Button* CloseButton;
  toolkit::OpenDialog OpenDialog1;

  // F6: opens the window beside the main window, looking for saves anew, or closes it.
  void OpenOrClose();
  // Shows the save's hero, or says why it cannot be read.
  void OpenSave(const std::string& path);
  void OpenButtonClick();
  void TakeButtonClick();
  void PutBackButtonClick();

  const kelvorn::Hero* ShownHero() const { return hero_ ? &*hero_ : nullptr; }

 private:
  void BuildControls();
  void FindSaves();
  void ShowHero();
  void ChooseItem(int index);
  const kelvorn::HeroItem* ChosenItem() const;

  TForm1& mainWindow_;
  ItemPictures& pictures_;
  std::vector<std::string> saves_;  // the save box's entries
  std::optional<kelvorn::HeroSave> save_;
  std::optional<kelvorn::Hero> hero_;
  // Where the item the main window shows was taken from: the save and the place.
  std::string takenSave_;
  std::optional<kelvorn::HeroSlot> takenSlot_;
};

extern HeroesWindow* HeroesForm;

// Gives the main window F6, which makes the window the first time and opens or closes it.
void OfferHeroesWindow(TForm1& mainWindow, ItemPictures& pictures);
