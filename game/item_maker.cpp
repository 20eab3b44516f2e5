/*
 * Makes complete item records in two ways, both through MakeDrop: MakeItem answers its questions
 * from a user's choices, DrawItem from a seed. Each checks its input first, then builds the item,
 * and only at the end sets Identified and UseAllowed and copies out the bytes. Choices that make
 * no sense throw at once, while breaches of the game's rules are collected as refusals, and
 * `force` decides whether those end in an error or are listed with the item. The decisions object
 * is needed after MakeDrop too, as it then reports what it refused, could not place or drew.
 */
#include "game/item_maker.h"

#include <algorithm>

#include "game/affix_candidates.h"
#include "game/base_items.h"
#include "game/chosen_decisions.h"
#include "game/creation_info.h"
#include "game/game_codes.h"
#include "game/game_values.h"
#include "game/item_generation.h"
#include "game/level_window.h"
#include "game/making_lists.h"
#include "game/making_texts.h"
#include "game/oils.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "game/uniques.h"

namespace kelvorn {

namespace {

// Taken from the definition of CheckCode's parts, so the limit on levels and the field that stores
// them stay in step.
constexpr auto highestLevel = static_cast<std::int32_t>(creation_info::Level);

// Tells two failures apart: an index with no row at all, and a row that exists but holds no item.
const BaseItem& CheckedBase(std::int32_t index, ItemFormat game) {
  const BaseItem* base = BaseItemOf(index, game);
  if (base == nullptr) throw NoBaseError(index, game);
  if (base->itemClass == codes::ICLASS_NONE) throw EmptyBaseError(index, game);
  return *base;
}

// CheckCodeOf puts the level into its word unmasked, so this bound is what keeps it out of the
// flags.
void CheckLevel(std::int32_t level) {
  if (level < 0 || level > highestLevel) throw LevelError(level);
}

// Looks only at which choices are present: none for a normal item, at least one affix for a magic
// one, a unique alone for a unique one. Whether their numbers exist is checked in
// CheckKindChoices.
void CheckQuality(const ItemChoices& choices) {
  const bool affixes = !choices.affixes.empty();
  const bool unique = choices.unique.has_value();
  switch (choices.quality) {
    case ItemQuality::Normal:
      if (affixes || unique) throw NormalTakesNothingError();
      break;
    case ItemQuality::Magic:
      if (!affixes) throw MagicNeedsAffixError();
      if (unique) throw NormalTakesNothingError();
      break;
    case ItemQuality::Unique:
      if (!unique) throw UniqueNeedsUniqueError();
      if (affixes) throw AffixesOnUniqueError();
      break;
  }
}

// The choices every item kind takes or needs, each named by what it is.
void CheckKindChoices(const ItemChoices& choices, const BaseItem& base) {
  const ItemFormat game = choices.game;
  const BaseTakes takes = WhatBaseTakes(game, base);
  const bool book = takes.spell == BaseTakes::Spell::Book;
  const bool staff = takes.spell == BaseTakes::Spell::Staff;
  const bool gold = takes.gold;
  const bool oil = takes.oil;
  const bool unique = choices.quality == ItemQuality::Unique;

  if (choices.spell) {
    // A unique takes its powers from its own row, so a spell is turned down there even on a staff.
    if ((!book && !staff) || unique) throw UnwantedChoiceError(base, "spell");
    const StaffBookSpell* row = StaffBookSpellOf(*choices.spell, game);
    // Both lookups must succeed, because SpellRow and SpellNameIn would otherwise throw a
    // logic_error in the middle of MakeDrop.
    if (row == nullptr || !SpellName(*choices.spell, game)) throw NoSpellError(*choices.spell, game);
  } else if (book) {
    // Only a book must name its spell; a staff may go without, as it can take affixes instead.
    throw MissingChoiceError(base, "spell");
  }
  if (choices.charges && (!staff || !choices.spell)) throw UnwantedChoiceError(base, "charges");
  // Comparing the two flags catches both mistakes at once: gold without an amount, and an amount
  // on something that is not gold. The oil test below works the same way.
  if (gold != choices.gold.has_value()) {
    throw gold ? MissingChoiceError(base, "amount") : UnwantedChoiceError(base, "amount");
  }
  if (oil != choices.oil.has_value()) {
    throw oil ? MissingChoiceError(base, "kind of oil") : UnwantedChoiceError(base, "kind of oil");
  }
  if (choices.oil && OilOf(*choices.oil) == nullptr) throw NoOilError(*choices.oil);

  // Only existence is tested here; a unique or affix that exists but does not suit the base is
  // left to the refusals.
  if (choices.unique && UniqueOf(*choices.unique, game) == nullptr) throw NoUniqueError(*choices.unique, game);
  for (const AffixChoice& affix : choices.affixes) {
    if (AffixOf(affix.kind, affix.index, game) == nullptr) throw NoAffixError(affix.kind, affix.index, game);
  }
}

// Why the game's rules ask for no affix of this kind on the item.
std::string NoPlaceText(AffixKind kind, const BaseItem& base) {
  const bool anyAffix = AffixKindsOfItemType(base.itemType) != 0 && base.miscId != codes::IMISC_UNIQUE;
  return anyAffix && kind == AffixKind::Suffix ? SuffixOnSpellStaffText() : NoAffixesForBaseText(base);
}

// Items that require nothing are usable by anyone; the game decides the others by the player.
void SetUseAllowed(RecordView& record, const BaseItem& base, std::vector<FieldId>& playerFields) {
  // Reads the finished record and not the base, since the requirements may have changed on the
  // way, as a book's magic does.
  const bool anyone = GameValue(record, FieldId::StrRequired) <= 0 && GameValue(record, FieldId::MagRequired) <= 0 &&
                      GameValue(record, FieldId::DexRequired) <= 0;
  record.SetWord(FieldId::UseAllowed, anyone || base.itemType == codes::ITYPE_GOLD ? 1 : 0);
  // The 0 just written is provisional, so the field is listed for the caller.
  if (!anyone && base.itemType != codes::ITYPE_GOLD) playerFields.push_back(FieldId::UseAllowed);
}

// Leaves pregenerated at false, so neither way of making an item sets that flag in CheckCode.
DropSettings SettingsOf(std::int32_t level, bool uniqueMonster, bool onlyGood) {
  DropSettings settings;
  settings.level = level;
  settings.uper = uniqueMonster ? UniqueMonsterUper : OrdinaryUper;
  settings.onlyGood = onlyGood;
  return settings;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "; ") + text;
  return joined;
}

}  // namespace

std::int32_t LeastLevel(const ItemChoices& choices) {
  const std::vector<LevelNeed> needs = LevelNeeds(choices);
  if (const std::optional<LevelRange> window = LevelWindow(needs)) {
    // Takes 1 where the window allows it, else the nearest end: a window of 5 to 12 gives 5, and
    // one of 0 to 0 gives 0.
    return std::clamp(1, window->least, window->most);
  }
  // No level makes them all: the one that makes the most demanding of them.
  std::int32_t level = 1;
  // With least levels of 8 and 20 the result is 20; MakeItem then reports whichever needs that
  // level fails.
  for (const LevelNeed& need : needs) level = std::max(level, need.levels.least);
  return std::min(level, highestLevel);
}

MadeItem MakeItem(const ItemChoices& choices) {
  const BaseItem& base = CheckedBase(choices.base, choices.game);
  CheckQuality(choices);
  CheckKindChoices(choices, base);
  // A quest's unique item is spawned, not dropped, and carries no level or drop flags.
  const bool quest = base.miscId == codes::IMISC_UNIQUE;
  const std::int32_t level = choices.level.value_or(quest ? 0 : LeastLevel(choices));
  // Covers a level the user gave as well as the one worked out above.
  CheckLevel(level);
  DropSettings settings = SettingsOf(level, choices.uniqueMonster, choices.onlyGood);
  // Only when the user chose neither a level nor a unique monster; a 0 keeps both drop flags out
  // of CheckCode.
  if (quest && !choices.level && !choices.uniqueMonster) settings.uper = 0;

  ItemUnderWay item(choices.game);
  ChosenDecisions decisions(choices, base);
  MakeDrop(item, base, choices.base, choices.seed, settings, decisions);
  std::vector<std::string> refusals = LevelRefusals(LevelNeeds(choices), level);
  // These exist only once MakeDrop has put its questions, so the item is built before it can be
  // refused.
  refusals.insert(refusals.end(), decisions.Refusals().begin(), decisions.Refusals().end());
  // Affixes the game's rules have no place for on this item (a quest's unique, a potion, a spell
  // staff's suffix): forced, they go on as the game puts an affix on an item.
  const std::vector<const Affix*> unplaced = decisions.Unplaced();
  for (const Affix* affix : unplaced) {
    const std::string text = NoPlaceText(affix->kind, base);
    // Two suffixes without a place would give the same sentence twice; it is listed once.
    if (std::find(refusals.begin(), refusals.end(), text) == refusals.end()) refusals.push_back(text);
  }
  if (!unplaced.empty() && choices.force) ApplyForcedAffixes(item, unplaced, decisions);
  if (!refusals.empty() && !choices.force) throw RefusedError(Joined(refusals));

  MadeItem made;
  made.game = choices.game;
  made.refusals = refusals;
  // Copied after the forced affixes, so that fields their powers leave to the player are included.
  made.playerFields = item.playerFields;
  item.Set(FieldId::Identified, choices.identified ? 1 : 0);
  SetUseAllowed(item.Record(), base, made.playerFields);
  made.bytes = item.Bytes();
  return made;
}

DrawnItem DrawItem(const DrawRequest& request) {
  const BaseItem& base = CheckedBase(request.base, request.game);
  // A drawn item is one the rebuild gives again, and it makes no ear.
  if (base.miscId == codes::IMISC_EAR) throw NotDrawable(EarNotRebuiltText());
  CheckLevel(request.level);
  ItemUnderWay item(request.game);
  DrawnDecisions decisions(request.game, request.seed, request.players);
  // Has to come before MakeDrop, which asks for the amount while it sets the base's attributes.
  if (request.gold) decisions.SetGoldAmount(*request.gold);
  MakeDrop(item, base, request.base, request.seed, SettingsOf(request.level, request.uniqueMonster, request.onlyGood),
           decisions);

  DrawnItem drawn;
  drawn.choices = decisions.Drawn();
  // The decisions know only what was drawn; what the request fixed is copied in, so the choices
  // describe the whole item.
  drawn.choices.base = request.base;
  // Read back from the record, because the draws decide the quality; a byte that matches no
  // quality counts as Normal.
  drawn.choices.quality =
      QualityOfByte(static_cast<std::uint8_t>(item.Get(FieldId::Quality))).value_or(ItemQuality::Normal);
  drawn.choices.level = request.level;
  drawn.choices.uniqueMonster = request.uniqueMonster;
  drawn.choices.onlyGood = request.onlyGood;
  drawn.choices.identified = request.identified;
  drawn.playerFields = item.playerFields;
  item.Set(FieldId::Identified, request.identified ? 1 : 0);
  SetUseAllowed(item.Record(), base, drawn.playerFields);
  drawn.bytes = item.Bytes();
  return drawn;
}

}  // namespace kelvorn
