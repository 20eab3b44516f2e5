// The choices of the "Make item" window: each list holds what the game allows with the choices
// above it, and a list filled again keeps what was chosen wherever the game still offers it.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "windows/MakeItemWindow.h"
#include "game/making_texts.h"
#include "game/oils.h"

using namespace kelvorn;

namespace {

// First entry of both affix lists and of a staff's spell list. It takes up place 0 there, so a
// place in such a list is one more than the offer's index.
constexpr char noneEntry[] = "(none)";

// A range whose ends are equal is written as one number: 5 to 5 gives "5", 1 to 5 gives "1-5".
std::string RangeText(const RollRange& range) {
  return range.least == range.most ? std::to_string(range.least)
                                   : std::to_string(range.least) + "-" + std::to_string(range.most);
}

// "Bronze  1-5:  chance to hit : +1% .. +5%": the affix, its range and the text of its power at
// its least and its most.
std::string AffixEntry(const AffixOffer& offer) {
  std::string range = RangeText(offer.roll);
  if (offer.toHit) range += ", to hit " + RangeText(*offer.toHit);
  // A power that reads the same at both ends of its roll is written once.
  std::string text = offer.leastText == offer.mostText ? offer.leastText : offer.leastText + " .. " + offer.mostText;
  return AffixTitle(*offer.affix) + "  " + range + ":  " + text;
}

// A name as the list shows it: the game's "Book of " ends in the space before the spell's name.
std::string Trimmed(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

// The base item's entry, with its index where the game has several of that name: "Short Sword
// #114", which the command line's --base takes too.
std::string BaseEntry(ItemFormat game, std::int32_t index, const std::vector<std::int32_t>& all) {
  const std::string_view name = BaseItemOf(index, game)->name;
  // Counted over the list before the search narrows it, so an entry keeps its "#index" even when
  // the search leaves just one item of that name.
  const auto sameName =
      std::count_if(all.begin(), all.end(), [&](std::int32_t other) { return BaseItemOf(other, game)->name == name; });
  return sameName > 1 ? Trimmed(name) + " #" + std::to_string(index) : Trimmed(name);
}

// Where the entry of that name now stands, after `first` entries that are not choices; 0 (none, or
// the first choice) where it is gone.
template <typename Offers, typename NameOf>
int PlaceOfName(const Offers& offers, std::string_view name, int first, NameOf nameOf) {
  // Compares by name, not by index, because the offers may have been replaced since the choice was
  // made. With `first` 1, a match at offer 2 gives place 3. The first match wins.
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (nameOf(offers[i]) == name) return static_cast<int>(i) + first;
  }
  return 0;
}

}  // namespace

// Looks base_ up in the current game, where the same index may stand for another item. GameChanged
// therefore settles base_ again before any list is filled from it.
const BaseItem* MakeItemWindow::Base() const { return base_ ? BaseItemOf(*base_, Game()) : nullptr; }

void MakeItemWindow::GameChanged() {
  // The same base item in the other game, where it has one of that name.
  if (const BaseItem* before =
          base_ ? BaseItemOf(*base_, Game() == ItemFormat::Hif ? ItemFormat::Itm : ItemFormat::Hif) : nullptr) {
    // Game() already answers with the new game here, so the base was chosen in the other format.
    // The index is kept if it has the same name in both games. Otherwise an exact match of the
    // name is taken, the first if there are several, and without one no base stays chosen.
    const BaseItem* same = BaseItemOf(*base_, Game());
    if (same == nullptr || same->name != before->name) {
      const Found found = FindBase(Game(), before->name);
      base_ = found.exact ? std::optional(found.matches.front()) : std::nullopt;
    }
  }
  const std::vector<std::int32_t> makeable = MakeableBases(Game());
  // An item can exist in this game and still not be one that can be made, so the base is checked
  // against that list too.
  if (base_ && std::find(makeable.begin(), makeable.end(), *base_) == makeable.end()) base_.reset();
  std::vector<std::string> oils;
  if (Game() == ItemFormat::Hif) {
    for (const Oil& oil : Oils()) oils.emplace_back(oil.name);
  }
  OilBox->SetItems(oils);
  FillBaseList();
  // Must follow FillBaseList: it takes base_ from the entry the refilled list has selected.
  BaseChanged();
}

void MakeItemWindow::SearchChanged() { FillBaseList(); }

void MakeItemWindow::FillBaseList() {
  const ItemFormat game = Game();
  const std::vector<std::int32_t> all = MakeableBases(game);
  // The list on show, in step with the entries: BaseChanged uses the selected entry as an index
  // into it.
  bases_ = MakeableBases(game, BaseSearch->Text());
  std::vector<std::string> entries;
  for (const std::int32_t index : bases_) entries.push_back(BaseEntry(game, index, all));
  BaseList->SetItems(entries);
  const auto chosen = base_ ? std::find(bases_.begin(), bases_.end(), *base_) : bases_.end();
  if (chosen != bases_.end()) BaseList->SetItemIndex(static_cast<int>(chosen - bases_.begin()));
}

void MakeItemWindow::BaseChanged() {
  const int entry = BaseList->ItemIndex();
  // With nothing selected, base_ stays as it was, so a base that the search has hidden remains the
  // chosen one.
  if (entry >= 0) base_ = bases_[static_cast<std::size_t>(entry)];
  // The order matters. Affixes depend on whether a staff has a spell, so the spells come first;
  // EnableChoices looks at which lists are empty, so it follows all of them; Preview reads the
  // finished controls.
  FillSpells();
  FillAffixes(prefixes_);
  FillAffixes(suffixes_);
  FillUniques();
  EnableChoices();
  Preview();
}

// No list is filled again, since affixes and uniques are offered by base whatever the quality.
// Just what is enabled and the card change.
void MakeItemWindow::QualityChanged() {
  EnableChoices();
  Preview();
}

void MakeItemWindow::AffixChanged(AffixRow& row) {
  // False: an affix newly picked starts at the most it rolls, not at the number left by the one
  // before.
  ShowAffixRolls(row, false);
  EnableChoices();
  Preview();
}

void MakeItemWindow::SpellChanged() {
  ShowCharges(false);
  // A staff with a spell takes other affixes than one without.
  FillAffixes(prefixes_);
  // Both lists look for their old affix by name, so a prefix or suffix that is still offered stays
  // chosen with its rolls.
  FillAffixes(suffixes_);
  EnableChoices();
  Preview();
}

void MakeItemWindow::FillSpells() {
  // `chosen` points into spells_, so its number and name are copied out before the list is
  // cleared; after that the pointer must not be used.
  const SpellOffer* chosen = ChosenSpell();
  const bool anyBefore = chosen != nullptr;
  const std::int32_t before = anyBefore ? chosen->spell : 0;
  const std::string beforeName = chosen ? std::string(chosen->name) : std::string();
  const BaseItem* base = Base();
  const BaseTakes::Spell kind = base ? WhatBaseTakes(Game(), *base).spell : BaseTakes::Spell::None;
  spells_.clear();
  if (kind == BaseTakes::Spell::Staff) spells_ = StaffSpells(Game());
  if (kind == BaseTakes::Spell::Book) spells_ = BookSpells(Game());
  // Set before ChosenSpell is called again, as it decides whether an entry's place is shifted by
  // one.
  spellsAfterNone_ = kind == BaseTakes::Spell::Staff;
  std::vector<std::string> entries;
  if (spellsAfterNone_) entries.emplace_back(noneEntry);
  for (const SpellOffer& spell : spells_) entries.emplace_back(spell.name);
  SpellBox->SetItems(entries);
  const int first = spellsAfterNone_ ? 1 : 0;
  // A spell no longer offered falls back to "(none)" for a staff and to the first spell for a
  // book. For a base without spells the list is empty and nothing is selected.
  SpellBox->SetItemIndex(entries.empty() ? -1 : PlaceOfName(spells_, beforeName, first, [](const SpellOffer& spell) {
    return spell.name;
  }));
  const SpellOffer* now = ChosenSpell();
  // The charges set earlier are kept if the same spell is still chosen; otherwise they start at
  // the most.
  ShowCharges(anyBefore && now && before == now->spell);
}

// Entry 3 is spells_[2] for a staff, whose list begins with "(none)", and spells_[3] for a book.
// "(none)" and an empty selection both come out below 0 and give null. The pointer holds until
// FillSpells runs again.
const SpellOffer* MakeItemWindow::ChosenSpell() const {
  const int entry = SpellBox->ItemIndex() - (spellsAfterNone_ ? 1 : 0);
  if (entry < 0 || entry >= static_cast<int>(spells_.size())) return nullptr;
  return &spells_[static_cast<std::size_t>(entry)];
}

void MakeItemWindow::ShowCharges(bool sameSpell) {
  // Charges belong to a staff's spell. A book's spell, like no spell, sets the box to 0.
  const SpellOffer* spell = spellsAfterNone_ ? ChosenSpell() : nullptr;
  if (!spell) {
    ChargesRoll->SetRange(0, 0, 0);
    return;
  }
  ChargesRoll->SetRange(spell->charges.least, spell->charges.most,
                        sameSpell ? ChargesRoll->Value() : spell->charges.most);
}

void MakeItemWindow::FillAffixes(AffixRow& row) {
  // Points into row.offers, so the name is copied before the offers are cleared.
  const AffixOffer* chosen = ChosenAffix(row);
  const std::string beforeName = chosen ? std::string(chosen->affix->name) : std::string();
  row.offers.clear();
  if (base_) {
    // A book's spell does not count here: the flag is true just for a staff that has a spell
    // chosen.
    for (const AffixOffer& offer : AffixesFor(Game(), *base_, ChosenSpell() != nullptr && spellsAfterNone_)) {
      // AffixesFor gives prefixes and suffixes together; each row keeps its own kind.
      if (offer.affix->kind == row.kind) row.offers.push_back(offer);
    }
  }
  std::vector<std::string> entries{noneEntry};
  for (const AffixOffer& offer : row.offers) entries.push_back(AffixEntry(offer));
  row.box->SetItems(entries);
  row.box->SetItemIndex(
      PlaceOfName(row.offers, beforeName, 1, [](const AffixOffer& offer) { return offer.affix->name; }));
  // The rolls are kept when an affix was chosen before and its name was found again. If it was
  // gone, the box now stands at "(none)" and ChosenAffix gives null.
  ShowAffixRolls(row, !beforeName.empty() && ChosenAffix(row) != nullptr);
}

const AffixOffer* MakeItemWindow::ChosenAffix(const AffixRow& row) const {
  // Takes off the "(none)" entry: entry 1 is offers[0], while "(none)" gives -1 and so null.
  const int entry = row.box->ItemIndex() - 1;
  if (entry < 0 || entry >= static_cast<int>(row.offers.size())) return nullptr;
  return &row.offers[static_cast<std::size_t>(entry)];
}

void MakeItemWindow::ShowAffixRolls(AffixRow& row, bool sameAffix) {
  const AffixOffer* offer = ChosenAffix(row);
  const auto show = [sameAffix](toolkit::SpinBox& box, const std::optional<RollRange>& range) {
    if (!range) {
      box.SetRange(0, 0, 0);
      return;
    }
    // The box's old value is read before SetRange replaces it.
    box.SetRange(range->least, range->most, sameAffix ? box.Value() : range->most);
  };
  show(*row.roll, offer ? std::optional(offer->roll) : std::nullopt);
  // An affix without a second number has no range here, which sets its box to 0.
  show(*row.toHit, offer ? offer->toHit : std::nullopt);
}

void MakeItemWindow::FillUniques() {
  // The old name is read through uniques_ before that list is replaced below.
  const int entry = UniqueBox->ItemIndex();
  const std::string beforeName = entry >= 0 && entry < static_cast<int>(uniques_.size())
                                     ? std::string(UniqueOf(uniques_[static_cast<std::size_t>(entry)], Game())->name)
                                     : std::string();
  uniques_ = base_ ? UniquesFor(Game(), *base_) : std::vector<std::int32_t>();
  std::vector<std::string> entries;
  for (const std::int32_t unique : uniques_) entries.emplace_back(UniqueOf(unique, Game())->name);
  UniqueBox->SetItems(entries);
  if (entries.empty()) return;
  // This list has no "(none)", so a unique that is gone falls back to the first one offered.
  UniqueBox->SetItemIndex(
      PlaceOfName(uniques_, beforeName, 0, [this](std::int32_t unique) { return UniqueOf(unique, Game())->name; }));
}

// Enables what the base item and the quality take. A quality the base cannot have falls back to
// normal.
void MakeItemWindow::EnableChoices() {
  const BaseItem* base = Base();
  const BaseTakes takes = base ? WhatBaseTakes(Game(), *base) : BaseTakes{};
  // One kind of affix is enough for magic; the row with no offers stays disabled below.
  const bool magicOffered = !prefixes_.offers.empty() || !suffixes_.offers.empty();
  const bool uniqueOffered = !uniques_.empty();
  // Choosing normal runs this again.
  if ((MagicButton->Checked() && !magicOffered) || (UniqueButton->Checked() && !uniqueOffered)) {
    NormalButton->SetChecked(true);
    return;
  }
  // As the game draws it, the seed makes every choice but the amount of gold.
  const bool chosen = !Drawn();
  QualityGroup->setEnabled(chosen);
  for (QWidget* drawnOnly :
       std::initializer_list<QWidget*>{LevelBox, OnlyGoodBox, UniqueMonsterBox, SinglePlayerBox, AnotherButton}) {
    drawnOnly->setEnabled(!chosen);
  }
  MagicButton->setEnabled(magicOffered);
  UniqueButton->setEnabled(uniqueOffered);
  const bool magic = chosen && MagicButton->Checked();
  const bool unique = chosen && UniqueButton->Checked();
  for (AffixRow* row : {&prefixes_, &suffixes_}) {
    const bool offered = magic && !row->offers.empty();
    // Inside this loop `chosen` is the affix and hides the bool above; `magic` already includes
    // that bool.
    const AffixOffer* chosen = ChosenAffix(*row);
    row->box->setEnabled(offered);
    row->roll->setEnabled(offered && chosen != nullptr);
    row->toHit->setEnabled(offered && chosen != nullptr && chosen->toHit.has_value());
  }
  UniqueBox->setEnabled(unique);
  // A unique takes no spell, and Choices() leaves it out in the same case.
  const bool spell = chosen && takes.spell != BaseTakes::Spell::None && !unique;
  SpellBox->setEnabled(spell);
  ChargesRoll->setEnabled(spell && spellsAfterNone_ && ChosenSpell() != nullptr);
  GoldAmount->setEnabled(takes.gold);
  OilBox->setEnabled(chosen && takes.oil);
  // An oil shown greyed would read as chosen for a base that takes none.
  if (!takes.oil) OilBox->SetItemIndex(-1);
  // Choices() passes no oil for an index below 0, so a base that takes oil starts with the first.
  if (takes.oil && OilBox->ItemIndex() < 0) OilBox->SetItemIndex(0);
}

// Reads the controls whether or not they are enabled, so each value is taken under its own test of
// quality or base. What does not apply, such as an affix chosen before going back to normal, is
// left out.
std::optional<ItemChoices> MakeItemWindow::Choices() const {
  const BaseItem* base = Base();
  if (base == nullptr) return std::nullopt;
  const BaseTakes takes = WhatBaseTakes(Game(), *base);
  ItemChoices choices;
  choices.game = Game();
  choices.base = *base_;
  choices.quality = MagicButton->Checked()    ? ItemQuality::Magic
                    : UniqueButton->Checked() ? ItemQuality::Unique
                                              : ItemQuality::Normal;
  if (choices.quality == ItemQuality::Magic) {
    for (const AffixRow* row : {&prefixes_, &suffixes_}) {
      const AffixOffer* offer = ChosenAffix(*row);
      // "(none)" adds no affix, so a magic item may be asked for with one, two or none; whether
      // that can be made is left to MakeItem.
      if (offer == nullptr) continue;
      choices.affixes.push_back({row->kind, offer->affix->index, Roll::Of(row->roll->Value()),
                                 offer->toHit ? std::optional(Roll::Of(row->toHit->Value())) : std::nullopt});
    }
  }
  const int unique = UniqueBox->ItemIndex();
  if (choices.quality == ItemQuality::Unique && unique >= 0)
    choices.unique = uniques_[static_cast<std::size_t>(unique)];
  if (choices.quality != ItemQuality::Unique) {
    if (const SpellOffer* spell = ChosenSpell()) {
      choices.spell = spell->spell;
      // A book passes its spell without charges.
      if (takes.spell == BaseTakes::Spell::Staff) choices.charges = Roll::Of(ChargesRoll->Value());
    }
  }
  if (takes.gold) choices.gold = GoldAmount->Value();
  // The entry's place serves as the oil's index, because GameChanged fills the box in the order of
  // Oils().
  if (takes.oil && OilBox->ItemIndex() >= 0) choices.oil = OilBox->ItemIndex();
  choices.identified = IdentifiedBox->Checked();
  // Taken from the window and not drawn here, so the same controls give the same choices each
  // time.
  choices.seed = seed_;
  return choices;
}
