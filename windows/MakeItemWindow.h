#pragma once
// The "Make item" window: an item made as the game makes it, from a base item and every choice the
// game would draw, with the item card of what is being made beside the choices. Opened and closed
// with F3 from either window, it stays open beside the main window; "Use" puts the item into the
// main window as a load puts a file there.

#include <cstdint>
#include <optional>
#include <vector>

#include "cards/item_card.h"
#include "game/item_choices.h"
#include "game/item_maker.h"
#include "game/making_lists.h"
#include "windows/Glavni.h"
#include "windows/item_card_boxes.h"
#include "toolkit/buttons.h"
#include "toolkit/choice_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/spin_box.h"

class MakeItemWindow : public toolkit::Form {
 public:
  explicit MakeItemWindow(TForm1& mainWindow);

  // The game: the main window's format while it shows an item, else the user's choice.
  QWidget* GameGroup;
  toolkit::RadioButton* DiabloButton;
  toolkit::RadioButton* HellfireButton;
  toolkit::Label* GameFollows;  // shown while the game is the main window's
  // Narrows the base list to the names that hold it; Down and Up move in the list, Enter takes the
  // entry there, or the one entry left.
  toolkit::EditBox* BaseSearch;
  toolkit::ListBox* BaseList;
  QWidget* QualityGroup;
  toolkit::RadioButton* NormalButton;
  toolkit::RadioButton* MagicButton;
  toolkit::RadioButton* UniqueButton;
  // Each affix list starts with "none", then what the game puts on the base; its rolls beside it.
  toolkit::ChoiceBox* PrefixBox;
  toolkit::SpinBox* PrefixRoll;
  toolkit::SpinBox* PrefixToHit;  // for a prefix whose power takes a second number
  toolkit::ChoiceBox* SuffixBox;
  toolkit::SpinBox* SuffixRoll;
  toolkit::SpinBox* SuffixToHit;
  toolkit::ChoiceBox* UniqueBox;
  toolkit::ChoiceBox* SpellBox;  // a staff's (from "none") or a book's
  toolkit::SpinBox* ChargesRoll;
  toolkit::SpinBox* GoldAmount;
  toolkit::ChoiceBox* OilBox;
  toolkit::CheckBox* IdentifiedBox;
  // "As the game draws it": every choice drawn from a seed at a level, as the game draws a drop, so
  // that the game's rebuild gives the item again; "Another" draws from a fresh seed.
  toolkit::CheckBox* DrawnBox;
  toolkit::SpinBox* LevelBox;
  toolkit::CheckBox* OnlyGoodBox;
  toolkit::CheckBox* UniqueMonsterBox;
  toolkit::CheckBox* SinglePlayerBox;
  toolkit::Button* AnotherButton;
  toolkit::Label* RefusalLine;  // why the game would not make these choices
  QWidget* CardPicture;
  ItemCardBoxes Boxes;
  toolkit::Label* GameLabel;
  toolkit::Label* RebuildLine;  // under the card: what a game's rebuild from the seed makes of the item
  toolkit::Label* CardPlace;    // where the card stands while there is none, so that half the window is not bare
  toolkit::Button* UseButton;
  toolkit::Button* CloseButton;

  // F3: opens the window beside the main window, or closes it.
  void OpenOrClose();
  void UseButtonClick();

  // The choices the controls make, none before a base item is chosen.
  std::optional<kelvorn::ItemChoices> Choices() const;
  // "As the game draws it": the drop the controls ask for, none before a base item is chosen.
  std::optional<kelvorn::DrawRequest> DrawChoices() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct AffixRow {
    kelvorn::AffixKind kind;
    toolkit::ChoiceBox* box;
    toolkit::SpinBox* roll;
    toolkit::SpinBox* toHit;
    std::vector<kelvorn::AffixOffer> offers;  // the entries after "none"
  };

  void BuildControls();
  void BuildDrawnControls(int top);
  bool Drawn() const { return DrawnBox->Checked(); }
  void DrawnChanged();
  void AnotherButtonClick();
  // The gold typed, kept within what a pile holds, with a note when it was more.
  void GoldChanged();
  // The drawn item, and what the game's rebuild makes of it.
  kelvorn::MadeItem DrawnItem() const;
  std::string RebuildText(const kelvorn::ItemCard& card) const;
  kelvorn::ItemFormat Game() const;
  // Takes the main window's format while it shows an item.
  void FollowMainWindow();
  void GameChanged();
  void SearchChanged();
  // A key of the search box that works the base list; false for the others.
  bool BaseListKey(int key);
  void BaseChanged();
  void QualityChanged();
  void AffixChanged(AffixRow& row);
  void SpellChanged();
  // The lists of the choices that depend on the base item, its quality and a staff's spell, keeping
  // what was chosen where it is still offered.
  void FillBaseList();
  void FillAffixes(AffixRow& row);
  void FillUniques();
  void FillSpells();
  // The roll boxes of the affix chosen: at the most it rolls, or where they were for the same one.
  void ShowAffixRolls(AffixRow& row, bool sameAffix);
  void ShowCharges(bool sameSpell);
  void EnableChoices();
  const kelvorn::BaseItem* Base() const;
  const kelvorn::SpellOffer* ChosenSpell() const;
  const kelvorn::AffixOffer* ChosenAffix(const AffixRow& row) const;
  void ShowCard();
  // Makes the item of the choices and shows its card, or why there is none.
  void Preview();

  TForm1& mainWindow_;
  std::optional<std::int32_t> base_;  // chosen; it stays while a search leaves it out of the list
  std::vector<std::int32_t> bases_;   // the base list's entries
  AffixRow prefixes_;
  AffixRow suffixes_;
  std::vector<std::int32_t> uniques_;
  std::vector<kelvorn::SpellOffer> spells_;
  bool spellsAfterNone_ = false;  // a staff's spell list starts with "none"; a book needs a spell
  std::int32_t seed_;
  std::optional<kelvorn::MadeItem> made_;  // the item the card shows
  std::string goldNote_;                   // why the gold box shows less than was typed
};

// The window, once the user first opens it: it is made then, not at start, so that the editor's
// start does not wait for its lists.
extern MakeItemWindow* MakeWindow;

// Gives the main window F3, which makes the window the first time and opens or closes it.
void OfferMakeItemWindow(TForm1& mainWindow);
// What F3 does: opens the window, made now where it was not yet, or closes it.
void OpenOrCloseMakeItemWindow(TForm1& mainWindow);
