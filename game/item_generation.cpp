/*
 * Builds an item inside one shared ItemUnderWay, step by step: base fields first, then the extras
 * of books, oils and gold, then a unique or affixes, and last the wear on its durability. MakeDrop
 * drives that path and puts its questions to an ItemDecisions, while MakeStartingItem and MakeGold
 * go straight from the base fields and ask nothing. The order of steps matters, because later ones
 * add to or replace names, prices and CheckCode bits that earlier ones wrote. The order of the
 * questions matters as well, since a decisions object that draws from a seed meets them in the
 * order they are asked here.
 */
#include "game/item_generation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/affix_candidates.h"
#include "game/creation_info.h"
#include "game/game_arithmetic.h"
#include "game/game_codes.h"
#include "game/game_values.h"
#include "game/item_names.h"
#include "game/item_values.h"
#include "game/oils.h"
#include "game/power_effects.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "game/uniques.h"
#include "items/encodings.h"

namespace kelvorn {

namespace {

// Stands in Prefix and Suffix until ApplyAffix writes an affix's powerId over it.
constexpr std::int32_t noPower = -1;
// The largest pile that still looks small, and the least that looks large.
constexpr std::int32_t smallGoldLimit = 1000;
constexpr std::int32_t largeGoldLimit = 2500;
// Diablo's Sorcerer starts with a Charged Bolt staff of 40 charges, Hellfire's with a Mana staff of 18.
constexpr PerGame<std::int32_t> startingStaffCharges{40, 18};

// The ids come from the decisions object, so a missing name means that object broke the rules;
// hence a logic_error and not a user's error.
std::string_view SpellNameIn(std::int32_t spell, ItemFormat game) {
  const std::optional<std::string_view> name = SpellName(spell, game);
  if (!name) throw std::logic_error("spell " + std::to_string(spell) + " has no name in this game");
  return *name;
}

// Turns a missing row into a logic_error, so that callers can use the reference without a null
// test.
const StaffBookSpell& SpellRow(std::int32_t spell, ItemFormat game) {
  const StaffBookSpell* row = StaffBookSpellOf(spell, game);
  if (row == nullptr) throw std::logic_error("spell " + std::to_string(spell) + " is not in this game");
  return *row;
}

// The fields a plain item takes from its base item (GetItemAttrs, before its draws). Everything
// else the item started with stays zero; the prefix and suffix bytes mean "none".
void SetBaseAttributes(ItemUnderWay& item, const BaseItem& base, std::int32_t baseIndex) {
  // The item keeps a pointer, so the base must outlive it: the naming and unique steps read the
  // short name and misc id through it later.
  item.base = &base;
  item.Set(FieldId::ItemType, base.itemType);
  item.Set(FieldId::Graphic, base.graphic);
  // Both names start equal. Affixes then extend only the identified one, while a book's or staff's
  // spell goes into both.
  item.name = std::string(base.name);
  item.identifiedName = std::string(base.name);
  item.Set(FieldId::EquipPlace, base.equipLocation);
  item.Set(FieldId::ItemClass, base.itemClass);
  item.Set(FieldId::MinDamage, base.minDamage);
  item.Set(FieldId::MaxDamage, base.maxDamage);
  SetMiscId(item.Record(), base.miscId);
  SetSpellId(item.Record(), base.spell);
  item.Set(FieldId::Quality, 0);
  // Both prices start at the base's value; book and staff costs are later added to each, so they
  // rely on this having run.
  item.Set(FieldId::UnidPrice, base.value);
  item.Set(FieldId::Price, base.value);
  item.Set(FieldId::Durability, base.durability);
  // Starts equal to Durability. MakeDrop wears down only Durability afterwards and takes its range
  // from this field.
  item.Set(FieldId::MaxDurability, base.durability);
  item.Set(FieldId::StrRequired, base.strRequired);
  item.Set(FieldId::MagRequired, base.magRequired);
  item.Set(FieldId::DexRequired, base.dexRequired);
  item.Set(FieldId::Prefix, noPower);
  item.Set(FieldId::Suffix, noPower);
  item.Set(FieldId::TransferCode, baseIndex);
}

// Extends the base's names instead of replacing them, and puts nothing between the two parts, so
// the base name has to be in place already.
void ApplyBookSpell(ItemUnderWay& item, std::int32_t spell) {
  const ItemFormat game = item.Game();
  const StaffBookSpell& row = SpellRow(spell, game);
  const std::string_view name = SpellNameIn(spell, game);
  item.name += name;
  item.identifiedName += name;
  SetSpellId(item.Record(), spell);
  item.Set(FieldId::MagRequired, row.minMagic);
  // The cost goes on top of the base's value: a base worth 100 with a bookCost of 500 ends at 600
  // in both prices.
  item.Add(FieldId::UnidPrice, row.bookCost);
  item.Add(FieldId::Price, row.bookCost);
  switch (row.type) {
    case SpellType::Fire: item.Set(FieldId::Graphic, codes::ICURS_BOOK_RED); break;
    case SpellType::Lightning: item.Set(FieldId::Graphic, codes::ICURS_BOOK_BLUE); break;
    case SpellType::Magic: item.Set(FieldId::Graphic, codes::ICURS_BOOK_GREY); break;
  }
}

// Unlike a book, an oil keeps nothing of the base's names and prices: all of them are overwritten,
// so the base's own value does not count.
void ApplyOil(ItemUnderWay& item, std::int32_t index) {
  const Oil* oil = OilOf(index);
  if (oil == nullptr) throw std::logic_error("no oil " + std::to_string(index));
  item.name = std::string(oil->name);
  item.identifiedName = std::string(oil->name);
  SetMiscId(item.Record(), oil->miscId);
  item.Set(FieldId::UnidPrice, oil->value);
  item.Set(FieldId::Price, oil->value);
}

// The amount lives in UnidPrice alone; Price keeps the base's value.
void ApplyGold(ItemUnderWay& item, std::int32_t amount) {
  item.Set(FieldId::UnidPrice, amount);
  item.Set(FieldId::Graphic, GoldGraphic(amount));
}

// GetItemAttrs: the base's fields, the armour roll, and the draws of books, oils and gold.
void SetItemAttributes(ItemUnderWay& item, const BaseItem& base, std::int32_t baseIndex, std::int32_t level,
                       ItemDecisions& decisions) {
  SetBaseAttributes(item, base, baseIndex);
  // Hellfire keeps The Undead Crown's flag off its base; its unique puts it back.
  item.SetEffects(item.Hellfire() ? 0 : base.flags);
  // The last member says whether the range holds more than one value; with minArmor equal to
  // maxArmor there is nothing to choose.
  item.Set(FieldId::Armor, decisions.Roll({RollRequest::Of::Armor, RollRequest::Part::Main, 0, base.minArmor,
                                           base.maxArmor, base.maxArmor > base.minArmor}));
  // The level passed in is already halved, so drop levels 0 and 1 both arrive as 0 and are raised
  // to 1; drop level 20 arrives as 10 and stays.
  const std::int32_t walkLevel = std::max(level, 1);
  if (base.miscId == codes::IMISC_BOOK) ApplyBookSpell(item, decisions.BookSpell(walkLevel));
  if (item.Hellfire() && base.miscId == codes::IMISC_OILOF) ApplyOil(item, decisions.Oil(walkLevel));
  if (base.itemType == codes::ITYPE_GOLD) ApplyGold(item, decisions.GoldAmount());
}

// Needs CheckCode and the base pointer set beforehand. The powers go on in the table's order, and
// name and price follow them, so the unique's own value is what Price ends with.
void ApplyUnique(ItemUnderWay& item, std::int32_t number, ItemDecisions& decisions) {
  const Unique* unique = UniqueOf(number, item.Game());
  if (unique == nullptr) throw std::logic_error("no unique item " + std::to_string(number));
  for (std::size_t place = 0; place < unique->powers.size(); ++place) {
    const UniquePower& power = unique->powers[place];
    // The two zeros and the one stand where ApplyAffix passes an affix's minGold, maxGold and
    // multiplier: a unique's powers bring no gold range, because the unique has a fixed value.
    SavePower(item, {power.id, power.param1, power.param2, 0, 0, 1}, RollRequest::Of::UniquePower, place, decisions);
  }
  item.identifiedName = std::string(unique->name);
  item.Set(FieldId::Price, unique->value);
  // Replaces the seed that MakeDrop stored here; on other bases the seed stays and only
  // UniqueNumber tells which unique it is.
  if (item.base->miscId == codes::IMISC_UNIQUE) item.Set(FieldId::UniCode, number);
  item.Set(FieldId::UniqueNumber, number);
  item.Set(FieldId::Quality, static_cast<std::int32_t>(ItemQuality::Unique));
  // Or-ed in, so the level and flags from CheckCodeOf survive.
  item.Set(FieldId::CheckCode,
           static_cast<std::int32_t>(static_cast<std::uint32_t>(item.Get(FieldId::CheckCode)) | creation_info::Unique));
}

// One affix onto the item, as GetItemPower and GetStaffPower put it there.
void ApplyAffix(ItemUnderWay& item, const Affix& affix, std::size_t place, ItemDecisions& decisions) {
  const bool prefix = affix.kind == AffixKind::Prefix;
  // Wraps the affix's name around whatever identifiedName holds by now, so the order of calls
  // decides the order of names.
  item.identifiedName =
      prefix ? PrefixedName(affix.name, item.identifiedName) : SuffixedName(item.identifiedName, affix.name);
  item.Set(FieldId::Quality, static_cast<std::int32_t>(ItemQuality::Magic));
  SavePower(item, {affix.powerId, affix.param1, affix.param2, affix.minGold, affix.maxGold, affix.multiplier},
            prefix ? RollRequest::Of::Prefix : RollRequest::Of::Suffix, place, decisions);
  // With several affixes of one kind, each has its power saved but only the last one's id remains
  // in this field.
  item.Set(prefix ? FieldId::Prefix : FieldId::Suffix, affix.powerId);
}

// Where the game picks one, a forced choice may bring more; each comes in turn.
void ApplyAffixes(ItemUnderWay& item, const std::vector<const Affix*>& affixes, ItemDecisions& decisions) {
  for (std::size_t place = 0; place < affixes.size(); ++place) ApplyAffix(item, *affixes[place], place, decisions);
}

// Puts the affix names around a new core in the same order ApplyAffixes used, so a second prefix
// wraps the first.
std::string WithAffixNames(std::string text, const std::vector<const Affix*>& prefixes,
                           const std::vector<const Affix*>& suffixes) {
  for (const Affix* prefix : prefixes) text = PrefixedName(prefix->name, text);
  for (const Affix* suffix : suffixes) text = SuffixedName(text, suffix->name);
  return text;
}

// GetItemPower: which of prefix and suffix, drawn from the lists the game makes for the item.
void ItemPower(ItemUnderWay& item, std::int32_t minLevel, std::int32_t maxLevel, std::uint32_t itemKinds, bool onlyGood,
               ItemDecisions& decisions) {
  const AffixSlots slots = decisions.Slots();
  // When onlyGood is already set the question is not asked at all, so no draw can be spent on it.
  if (!onlyGood && decisions.OnlyGood()) onlyGood = true;
  AffixQuery query;
  query.itemKinds = itemKinds;
  query.minLevel = minLevel;
  query.maxLevel = maxLevel;
  query.onlyGood = onlyGood;
  // True just when the mask is exactly Staff, which here means a staff that takes ordinary affixes
  // in place of a spell.
  query.ordinaryStaff = itemKinds == AffixItemKinds::Staff;
  std::vector<const Affix*> prefixes;
  std::vector<const Affix*> suffixes;
  if (slots.prefix) {
    query.kind = AffixKind::Prefix;
    decisions.PickAffixes(query, prefixes);
    ApplyAffixes(item, prefixes, decisions);
  }
  if (slots.suffix) {
    query.kind = AffixKind::Suffix;
    // The suffix query carries the prefix's alignment, so the prefix has to be picked first. An
    // open prefix slot that yielded nothing counts as Any, and of several forced prefixes the last
    // one decides.
    query.prefixAlignment = prefixes.empty() ? AffixAlignment::Any : prefixes.back()->alignment;
    decisions.PickAffixes(query, suffixes);
    ApplyAffixes(item, suffixes, decisions);
  }
  // The game measures the name whether or not an affix came.
  if (NameTooLong(item.identifiedName)) {
    const std::string_view shortName = item.base->shortName;
    if (item.Hellfire() && shortName.empty()) {
      item.name.clear();
      item.identifiedName = WithAffixNames(item.identifiedName, prefixes, suffixes);
    } else {
      // Starts again from the short name, because identifiedName already contains the affixes;
      // item.name keeps the full base name.
      item.identifiedName = WithAffixNames(std::string(shortName), prefixes, suffixes);
    }
  }
  // An item that got no affix keeps the prices it had.
  if (!prefixes.empty() || !suffixes.empty()) SetIdentifiedPrice(item);
}

// GetStaffPower: a prefix only, from the staff prefixes up to the staff's level, charges included.
void StaffPower(ItemUnderWay& item, std::int32_t level, std::string_view spellName, bool onlyGood,
                ItemDecisions& decisions) {
  std::vector<const Affix*> prefixes;
  // Asked even when onlyGood already settles the matter, unlike the OnlyGood question in
  // ItemPower, so the sequence of questions is the same in both cases.
  const bool tries = decisions.StaffTriesPrefix();
  if (tries || onlyGood) {
    AffixQuery query;
    query.kind = AffixKind::Prefix;
    query.itemKinds = AffixItemKinds::Staff;
    query.maxLevel = level;
    query.anyLowerLevel = true;
    query.onlyGood = onlyGood;
    decisions.PickAffixes(query, prefixes);
    ApplyAffixes(item, prefixes, decisions);
  }
  if (NameTooLong(item.identifiedName)) {
    // Rebuilds the name from the short base name, the spell and then the prefixes. Without a
    // prefix there is nothing to identify in the name, so the plain name takes the shortened form
    // too.
    item.identifiedName = WithAffixNames(SuffixedName(item.base->shortName, spellName), prefixes, {});
    if (prefixes.empty()) item.name = item.identifiedName;
  }
  // Runs with or without a prefix, whereas ItemPower leaves the price alone when no affix came.
  SetIdentifiedPrice(item);
}

// GetStaffSpell without Diablo's affix branch: the spell, its charges and their price, then a prefix.
void SpellStaff(ItemUnderWay& item, std::int32_t bonusLevel, bool onlyGood, ItemDecisions& decisions) {
  const ItemFormat game = item.Game();
  // Half the bonus level, but at least 1: a bonus level of 30 asks for a spell of level 15, and
  // one of 1 asks for level 1 instead of 0.
  const std::int32_t spell = decisions.StaffSpell(std::max(bonusLevel >> 1, 1));
  const StaffBookSpell& row = SpellRow(spell, game);
  const std::string_view spellName = SpellNameIn(spell, game);
  std::string name = SuffixedName(item.name, spellName);
  // First remedy for a long name: the base's name gives way to the bare word. StaffPower measures
  // again once a prefix may have made it longer.
  if (NameTooLong(name)) name = SuffixedName("Staff", spellName);
  item.name = name;
  item.identifiedName = name;
  SetSpellId(item.Record(), spell);
  const std::int32_t charges =
      decisions.Roll({RollRequest::Of::Charges, RollRequest::Part::Main, 0, row.staffMinCharges, row.staffMaxCharges,
                      row.staffMaxCharges > row.staffMinCharges});
  // The staff comes fully charged: one roll fills both fields.
  item.Set(FieldId::Charges, charges);
  item.Set(FieldId::MaxCharges, charges);
  item.Set(FieldId::MagRequired, row.minMagic);
  // Multiplying before dividing keeps the remainder: 12 charges at a staffCost of 10 make 120, a
  // fifth of which is 24, while dividing the 12 first would give only 20.
  const std::int32_t chargeValue = DividedBy(Times(charges, row.staffCost), 5);
  item.Add(FieldId::UnidPrice, chargeValue);
  item.Add(FieldId::Price, chargeValue);
  StaffPower(item, bonusLevel, spellName, onlyGood, decisions);
}

// GetItemBonus: powers by the kind of item.
void ItemBonus(ItemUnderWay& item, std::int32_t minLevel, std::int32_t maxLevel, bool onlyGood,
               ItemDecisions& decisions) {
  if (item.Get(FieldId::ItemClass) == codes::ICLASS_GOLD) return;
  // A bonus level of 60 arrives with a least level of 30, which becomes 25; one of 40 arrives with
  // 20 and keeps it.
  minLevel = std::min(minLevel, highestLeastAffixLevel);
  const std::uint32_t kinds = AffixKindsOfItemType(item.Get(FieldId::ItemType));
  // An empty mask means that no affix list serves this type of item, so it stays plain and nothing
  // is asked.
  if (kinds == 0) return;
  if (kinds != AffixItemKinds::Staff) {
    ItemPower(item, minLevel, maxLevel, kinds, onlyGood, decisions);
  } else if (item.Hellfire()) {
    // Both games end in SpellStaff or ItemPower, but each asks its own question to decide, so the
    // two branches cannot be merged without changing what is asked.
    if (decisions.StaffSpellAllowed()) {
      SpellStaff(item, maxLevel, onlyGood, decisions);
    } else {
      ItemPower(item, minLevel, maxLevel, kinds, onlyGood, decisions);
    }
  } else if (decisions.StaffTakesAffixesInstead()) {
    // Diablo's own least level here is not capped.
    ItemPower(item, maxLevel >> 1, maxLevel, kinds, onlyGood, decisions);
  } else {
    SpellStaff(item, maxLevel, onlyGood, decisions);
  }
}

// Packs the settings into one word: the level as it stands, with the flags or-ed over it. The
// level is not masked here, so callers must keep it within the range DropSettings states.
std::int32_t CheckCodeOf(const DropSettings& settings) {
  std::uint32_t code = static_cast<std::uint32_t>(settings.level);
  if (settings.pregenerated) code |= creation_info::Pregenerated;
  if (settings.onlyGood) code |= creation_info::OnlyGood;
  // An uper that is neither of the two, such as the 0 MakeItem sets for a quest's item, leaves
  // both flags off.
  if (settings.uper == UniqueMonsterUper) {
    code |= creation_info::UniqueMonster;
  } else if (settings.uper == OrdinaryUper) {
    code |= creation_info::Ordinary;
  }
  return static_cast<std::int32_t>(code);
}

}  // namespace

// Meant for an item that MakeDrop has already built, since it extends the names and reads the
// prices left there.
void ApplyForcedAffixes(ItemUnderWay& item, const std::vector<const Affix*>& affixes, ItemDecisions& decisions) {
  // Each kind takes its places in turn, as the game's lists of prefixes and of suffixes do.
  for (const AffixKind kind : {AffixKind::Prefix, AffixKind::Suffix}) {
    // Places are counted within a kind: from suffix, prefix, suffix, the prefix gets place 0 and
    // the suffixes 0 and 1.
    std::vector<const Affix*> ofKind;
    for (const Affix* affix : affixes) {
      if (affix->kind == kind) ofKind.push_back(affix);
    }
    ApplyAffixes(item, ofKind, decisions);
  }
  SetIdentifiedPrice(item);
  // MakeDrop finished the item before these affixes came, so it has to be finished once more.
  item.Finish();
}

// Both limits belong to the outer sizes: 1000 is still small, 1001 to 2499 is medium, and 2500 is
// already large.
std::int32_t GoldGraphic(std::int32_t amount) {
  if (amount <= smallGoldLimit) return codes::ICURS_GOLD_SMALL;
  if (amount >= largeGoldLimit) return codes::ICURS_GOLD_LARGE;
  return codes::ICURS_GOLD_MEDIUM;
}

// Expects a fresh item, and a level that has been checked.
void MakeDrop(ItemUnderWay& item, const BaseItem& base, std::int32_t baseIndex, std::int32_t seed,
              const DropSettings& settings, ItemDecisions& decisions) {
  const std::int32_t level = settings.level;
  item.Set(FieldId::UniCode, seed);
  SetItemAttributes(item, base, baseIndex, level >> 1, decisions);
  // Has to stand before ApplyUnique, which adds its flag to this value; set later, it would wipe
  // that flag out.
  item.Set(FieldId::CheckCode, CheckCodeOf(settings));

  bool wears = false;
  if (base.miscId != codes::IMISC_UNIQUE) {
    // Asked for each base but a quest's, even where a ring, amulet, staff or onlyGood makes the
    // answer irrelevant, so the order of questions does not depend on those.
    const bool bonus = decisions.BonusChance(level);
    // Left empty, it means a plain item: neither a unique nor affixes are asked for.
    std::optional<std::int32_t> bonusLevel;
    if (bonus || base.miscId == codes::IMISC_STAFF || base.miscId == codes::IMISC_RING ||
        base.miscId == codes::IMISC_AMULET || settings.onlyGood) {
      bonusLevel = level;
    }
    // Set whether or not the chance succeeded, so a unique monster's drop gets its try at powers
    // each time; level 30 counts as 34.
    if (settings.uper == UniqueMonsterUper) bonusLevel = level + UniqueMonsterBonusLevels;
    if (bonusLevel) {
      const std::optional<std::int32_t> unique = decisions.Unique(base, *bonusLevel, settings.uper);
      if (unique) {
        ApplyUnique(item, *unique, decisions);
      } else {
        // Affixes come only when no unique did. A bonus level of 34 searches from 17 to 34.
        ItemBonus(item, *bonusLevel >> 1, *bonusLevel, settings.onlyGood, decisions);
      }
    }
    // Read after the powers are on, so that a durability they changed is the one tested. Uniques,
    // items without durability and indestructible ones are not worn.
    const std::int32_t durability = item.Get(FieldId::Durability);
    wears = item.Get(FieldId::Quality) != static_cast<std::int32_t>(ItemQuality::Unique) && durability != 0 &&
            durability != IndestructibleDurability;
  } else if (base.equipLocation != codes::ILOC_UNEQUIPABLE) {
    // A quest's item asks for no bonus. The seed itself is handed over here, as it carries the
    // unique's number, and wears stays false.
    const std::optional<std::int32_t> unique = decisions.QuestUnique(seed);
    if (unique) ApplyUnique(item, *unique, decisions);
  }
  // ItemRndDur: a drop is worn down to between a quarter and three quarters of its durability.
  const std::int32_t most = item.Get(FieldId::MaxDurability);
  // For a maximum of 40 this is 11, and the upper end below is 11 + 20 - 1 = 30.
  const std::int32_t first = (most >> 2) + 1;
  item.Set(FieldId::Durability,
           decisions.Durability(wears, first, first + (most >> 1) - 1, item.Get(FieldId::Durability)));
  item.Finish();
}

// Goes around SetItemAttributes, so there are no draws: armour is the base's least value, and
// CheckCode is not written.
void MakeStartingItem(ItemUnderWay& item, const BaseItem& base, std::int32_t baseIndex, std::int32_t seed) {
  SetBaseAttributes(item, base, baseIndex);
  item.Set(FieldId::Armor, base.minArmor);
  // Only the charges are fixed here; the staff's spell is the one SetBaseAttributes took from the
  // base.
  const std::int32_t charges = base.miscId == codes::IMISC_STAFF ? startingStaffCharges.Of(item.Game()) : 0;
  item.Set(FieldId::Charges, charges);
  item.Set(FieldId::MaxCharges, charges);
  item.Set(FieldId::UniCode, seed);
  item.Finish();
}

void MakeGold(ItemUnderWay& item, const BaseItem& gold, std::int32_t amount, std::int32_t seed,
              std::int32_t checkCode) {
  // The base index is fixed at 0, so `gold` has to be the base with that index. The amount
  // follows, because this call would overwrite UnidPrice and the graphic.
  MakeStartingItem(item, gold, 0, seed);
  item.Set(FieldId::CheckCode, checkCode);
  ApplyGold(item, amount);
}

}  // namespace kelvorn
