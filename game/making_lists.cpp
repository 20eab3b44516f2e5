/*
 * Builds the lists of choices by filtering the game's tables, and finds an entry by a typed name.
 * An affix's texts come from applying its power: OfferOf takes the ends of the roll's range, and
 * PowerLine makes an item at each end and reads the line from its record. The Find functions share
 * FindNamed, which walks indexes and asks a callback for each name; FindBase and FindAffix then
 * narrow several exact matches. The numbers in Found are indexes to look up, not places in an
 * offered list.
 */
#include "game/making_lists.h"

#include "game/affix_candidates.h"
#include "game/chosen_decisions.h"
#include "game/game_codes.h"
#include "game/game_text.h"
#include "game/oils.h"
#include "game/powers.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "items/ascii.h"

namespace kelvorn {

namespace {

// Every text holds an empty part, so MakeableBases with its default search lists all makeable
// bases.
bool Holds(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    if (EqualsIgnoringAsciiCase(text.substr(at, part.size()), part)) return true;
  }
  return false;
}

// "#12": an index typed by its number.
std::optional<std::int32_t> IndexOf(std::string_view name) {
  // Takes one to five digits, so the index is at most 99999 and cannot overflow.
  if (name.size() < 2 || name.size() > 6 || name[0] != '#') return std::nullopt;
  std::int32_t index = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + (c - '0');
  }
  return index;
}

std::string_view WithoutEndBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The candidates of exactly that name, else those whose names hold it; `nameOf` gives none for an
// index that is not a choice. "#114" is the index, and "Short Sword #114", as a list writes the
// entries of a name that several share, the index where it has that name.
template <typename NameOf>
Found FindNamed(std::string_view name, std::int32_t count, NameOf nameOf) {
  Found found;
  // In "Short Sword #114" the last " #" is at 11: the name is the 11 characters before it, and the
  // index is read from "#114" after the blank.
  const std::size_t numbered = name.rfind(" #");
  const std::optional<std::int32_t> index =
      IndexOf(numbered == std::string_view::npos ? name : name.substr(numbered + 1));
  if (index) {
    // The bound is tested before the callback, because the callbacks index their tables without a
    // check of their own.
    const std::optional<std::string_view> candidate = *index < count ? nameOf(*index) : std::nullopt;
    // A bare number has no name to agree with. Otherwise both names are compared without their end
    // blanks, so a blank at the end of a table's name does no harm.
    const bool named = numbered == std::string_view::npos ||
                       (candidate && EqualsIgnoringAsciiCase(WithoutEndBlanks(*candidate),
                                                             WithoutEndBlanks(name.substr(0, numbered))));
    if (candidate && named) found.matches.push_back(*index);
    found.exact = !found.matches.empty();
    // A name that ends in a number stops here even with no match; it is not tried as plain text.
    return found;
  }
  for (std::int32_t index = 0; index < count; ++index) {
    const std::optional<std::string_view> candidate = nameOf(index);
    if (candidate && EqualsIgnoringAsciiCase(*candidate, name)) found.matches.push_back(index);
  }
  found.exact = !found.matches.empty();
  if (found.exact) return found;
  for (std::int32_t index = 0; index < count; ++index) {
    const std::optional<std::string_view> candidate = nameOf(index);
    // An empty name would be held by every candidate, so it is made to find nothing. `exact` stays
    // false for what is found here, which tells the caller that these are only suggestions.
    if (candidate && !name.empty() && Holds(*candidate, name)) found.matches.push_back(index);
  }
  return found;
}

std::int32_t CountOf(std::size_t size) { return static_cast<std::int32_t>(size); }

bool Makeable(const BaseItem& base) {
  constexpr std::int32_t noClass = codes::ICLASS_NONE;
  return base.itemClass != noClass;
}

PowerSpec SpecOf(const Affix& affix) {
  return {affix.powerId, affix.param1, affix.param2, affix.minGold, affix.maxGold, affix.multiplier};
}

// The power's line on an item of nothing else, as the game prints it at that roll.
std::string PowerLine(ItemFormat game, const Affix& affix, std::int32_t roll, std::optional<std::int32_t> toHit) {
  ItemChoices choices;
  choices.game = game;
  choices.affixes.push_back(
      {affix.kind, affix.index, Roll::Of(roll), toHit ? std::optional(Roll::Of(*toHit)) : std::nullopt});
  // Only the rolls are asked, so any base item serves.
  ChosenDecisions decisions(choices, BaseItems(game).front());
  ItemUnderWay item(game);
  SavePower(item, SpecOf(affix), affix.kind == AffixKind::Prefix ? RollRequest::Of::Prefix : RollRequest::Of::Suffix, 0,
            decisions);
  // Comes after SavePower, since the text is filled from the record that SavePower worked on.
  return FillText(PowerText(affix.powerId, game), item.Record()).text;
}

AffixOffer OfferOf(ItemFormat game, const Affix& affix) {
  const PowerSpec rolled = SpecOf(affix);
  // The offer keeps the address of the row, so `affix` must be a table row that outlives it, not a
  // temporary.
  AffixOffer offer{&affix, PowerRollRange(rolled), SecondRollRange(rolled, game), {}, {}};
  // Both rolls go to the same end of their ranges: this text pairs the least roll with the least
  // chance to hit, the next one the most with the most.
  offer.leastText =
      PowerLine(game, affix, offer.roll.least, offer.toHit ? std::optional(offer.toHit->least) : std::nullopt);
  offer.mostText =
      PowerLine(game, affix, offer.roll.most, offer.toHit ? std::optional(offer.toHit->most) : std::nullopt);
  return offer;
}

std::vector<SpellOffer> SpellsOf(ItemFormat game, bool staff) {
  std::vector<SpellOffer> offers;
  for (const StaffBookSpell& row : StaffBookSpells(game)) {
    const std::int32_t level = staff ? row.staffLevel : row.bookLevel;
    const std::optional<std::string_view> name = SpellName(row.id, game);
    // A level of -1 marks a spell that this kind of item does not come with; a spell without a
    // name in this game is left out too.
    if (level == -1 || !name) continue;
    // The charges are read from the staff columns for books as well, so they have a meaning only
    // in a staff's list.
    offers.push_back({row.id, *name, level, {row.staffMinCharges, RollMost(row.staffMinCharges, row.staffMaxCharges)}});
  }
  return offers;
}

}  // namespace

std::vector<std::int32_t> MakeableBases(ItemFormat game, std::string_view search) {
  std::vector<std::int32_t> bases;
  const std::vector<BaseItem>& table = BaseItems(game);
  for (std::size_t index = 0; index < table.size(); ++index) {
    // The index counts the rows passed over too, so it stays valid for BaseItemOf.
    if (Makeable(table[index]) && Holds(table[index].name, search)) bases.push_back(static_cast<std::int32_t>(index));
  }
  return bases;
}

std::vector<AffixOffer> AffixesFor(ItemFormat game, std::int32_t baseIndex, bool staffSpell) {
  constexpr std::int32_t questUnique = codes::IMISC_UNIQUE;
  std::vector<AffixOffer> offers;
  const BaseItem* base = BaseItemOf(baseIndex, game);
  if (base == nullptr || base->miscId == questUnique) return offers;
  const std::uint32_t kinds = AffixKindsOfItemType(base->itemType);
  const bool staff = kinds == AffixItemKinds::Staff;
  for (const AffixKind kind : {AffixKind::Prefix, AffixKind::Suffix}) {
    // A staff with a spell is offered prefixes alone.
    if (staff && staffSpell && kind == AffixKind::Suffix) continue;
    for (const Affix& affix : Affixes(kind, game)) {
      // FitsOrdinaryStaff is asked only for a staff without a spell; in the other cases a matching
      // item kind is enough.
      if (!FitsItemKinds(affix, kinds) || (staff && !staffSpell && !FitsOrdinaryStaff(affix))) continue;
      offers.push_back(OfferOf(game, affix));
    }
  }
  return offers;
}

std::vector<AffixOffer> AllAffixes(ItemFormat game) {
  std::vector<AffixOffer> offers;
  for (const AffixKind kind : {AffixKind::Prefix, AffixKind::Suffix}) {
    for (const Affix& affix : Affixes(kind, game)) offers.push_back(OfferOf(game, affix));
  }
  return offers;
}

BaseTakes WhatBaseTakes(ItemFormat game, const BaseItem& base) {
  constexpr std::int32_t book = codes::IMISC_BOOK;
  constexpr std::int32_t oilOf = codes::IMISC_OILOF;
  constexpr std::int32_t staff = codes::ITYPE_STAFF;
  constexpr std::int32_t gold = codes::ITYPE_GOLD;
  BaseTakes takes;
  // The book is told by its miscId and the staff by its item type, and the book is tested first,
  // so a base takes one kind of spell at most.
  if (base.miscId == book) {
    takes.spell = BaseTakes::Spell::Book;
  } else if (base.itemType == staff) {
    takes.spell = BaseTakes::Spell::Staff;
  }
  takes.gold = base.itemType == gold;
  // Diablo's items never take an oil kind, even if a row had this miscId.
  takes.oil = game == ItemFormat::Hif && base.miscId == oilOf;
  return takes;
}

std::vector<std::int32_t> UniquesFor(ItemFormat game, std::int32_t baseIndex) {
  std::vector<std::int32_t> uniques;
  const BaseItem* base = BaseItemOf(baseIndex, game);
  if (base == nullptr) return uniques;
  for (const Unique& unique : Uniques(game)) {
    if (unique.baseType == base->uniqueBaseType) uniques.push_back(unique.index);
  }
  return uniques;
}

std::vector<std::int32_t> BasesOfUnique(ItemFormat game, const Unique& unique) {
  std::vector<std::int32_t> bases;
  const std::vector<BaseItem>& table = BaseItems(game);
  for (std::size_t index = 0; index < table.size(); ++index) {
    // The same test as in UniquesFor, turned round, so a change to one needs the same change in
    // the other.
    if (table[index].uniqueBaseType == unique.baseType) bases.push_back(static_cast<std::int32_t>(index));
  }
  return bases;
}

std::vector<std::optional<RollRange>> UniqueRolls(ItemFormat game, const Unique& unique) {
  std::vector<std::optional<RollRange>> rolls;
  for (const UniquePower& power : unique.powers) {
    const PowerSpec rolled{power.id, power.param1, power.param2, 0, 0, 1};
    // A power whose roll does not matter still gets an empty entry, so that entry i belongs to
    // power i.
    rolls.push_back(RollMatters(rolled, game) ? std::optional(PowerRollRange(rolled)) : std::nullopt);
  }
  return rolls;
}

std::vector<SpellOffer> StaffSpells(ItemFormat game) { return SpellsOf(game, true); }

std::vector<SpellOffer> BookSpells(ItemFormat game) { return SpellsOf(game, false); }

Found FindBase(ItemFormat game, std::string_view name) {
  const std::vector<BaseItem>& table = BaseItems(game);
  Found found = FindNamed(name, CountOf(table.size()), [&](std::int32_t index) -> std::optional<std::string_view> {
    const BaseItem& base = table[static_cast<std::size_t>(index)];
    // An empty place gives no name, so neither a name nor "#" with its index finds it.
    if (!Makeable(base)) return std::nullopt;
    return base.name;
  });
  // Only several exact matches are narrowed; partial ones are all offered, and a "#" index gives
  // one at most.
  if (!found.exact || found.matches.size() < 2) return found;
  std::vector<std::int32_t> dropped;
  for (const std::int32_t index : found.matches) {
    if (table[static_cast<std::size_t>(index)].dropRate != DropRate::Never) dropped.push_back(index);
  }
  // Narrows only when a single one drops: if two of three namesakes do, all three stay and the
  // choice is left to the caller.
  if (dropped.size() == 1) found.matches = dropped;
  return found;
}

Found FindAffix(ItemFormat game, AffixKind kind, std::string_view name, std::optional<std::int32_t> base) {
  // "of the fox" becomes "the fox". The size test keeps a bare "of " from turning into an empty
  // name.
  if (kind == AffixKind::Suffix && name.size() > 3 && EqualsIgnoringAsciiCase(name.substr(0, 3), "of ")) {
    name.remove_prefix(3);
  }
  const std::vector<Affix>& table = Affixes(kind, game);
  Found found = FindNamed(name, CountOf(table.size()), [&](std::int32_t index) -> std::optional<std::string_view> {
    return table[static_cast<std::size_t>(index)].name;
  });
  const BaseItem* item = base ? BaseItemOf(*base, game) : nullptr;
  // Without a known base there is nothing to fit against, so all the namesakes stay.
  if (item == nullptr || !found.exact || found.matches.size() < 2) return found;
  const std::uint32_t kinds = AffixKindsOfItemType(item->itemType);
  std::vector<std::int32_t> fitting;
  for (const std::int32_t index : found.matches) {
    if (FitsItemKinds(table[static_cast<std::size_t>(index)], kinds)) fitting.push_back(index);
  }
  // When none fits, the matches stay as they were, so an exact find is never left empty. Unlike in
  // FindBase, several that fit may remain.
  if (!fitting.empty()) found.matches = fitting;
  return found;
}

Found FindUnique(ItemFormat game, std::string_view name) {
  const std::vector<Unique>& table = Uniques(game);
  // Several uniques of one name would all be returned; nothing narrows them here, nor in FindSpell
  // and FindOil.
  return FindNamed(name, CountOf(table.size()), [&](std::int32_t index) -> std::optional<std::string_view> {
    return table[static_cast<std::size_t>(index)].name;
  });
}

Found FindSpell(ItemFormat game, std::string_view name) {
  // The number tried is handed to SpellName as the spell's id, so "#7" asks for spell 7, and the
  // row count only bounds the ids tried.
  return FindNamed(name, CountOf(StaffBookSpells(game).size()),
                   [&](std::int32_t spell) { return SpellName(spell, game); });
}

Found FindOil(std::string_view name) {
  return FindNamed(name, CountOf(Oils().size()), [](std::int32_t index) -> std::optional<std::string_view> {
    return Oils()[static_cast<std::size_t>(index)].name;
  });
}

}  // namespace kelvorn
