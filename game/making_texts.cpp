/*
 * Builds the English sentences shown when a choice is one the game would refuse, or one that makes
 * no item. Refusals come back as plain strings, which a caller joins and hands to RefusedError;
 * choices that make no item come back as UserError values, built here but not thrown. Nothing here
 * checks whether the complaint is true: the caller tests the choice first and passes in the affix,
 * base or numbers the sentence needs. Small helpers quote names and word level ranges, so the same
 * thing reads alike from one message to the next.
 */
#include "game/making_texts.h"

#include <utility>

#include "game/creation_info.h"
#include "game/item_generation.h"

namespace kelvorn {

namespace {

// In the order of the affix table's own column.
constexpr std::pair<std::uint32_t, const char*> kindNames[] = {
    {AffixItemKinds::Weapon, "weapons"}, {AffixItemKinds::Staff, "staffs"},
    {AffixItemKinds::Bow, "bows"},       {AffixItemKinds::Armor, "armour"},
    {AffixItemKinds::Shield, "shields"}, {AffixItemKinds::Misc, "rings and amulets"},
};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string Number(std::int32_t number) { return std::to_string(number); }

std::string BaseTitle(const BaseItem& base) { return std::string(base.name); }

// "1 to 3", "at least 30", "at most 3".
std::string LevelsText(const LevelRange& levels) {
  // The upper end is tested first, so a range open at both ends reads as "at least 0". A range of
  // 30 up to the highest level the creation info can hold gives "at least 30", one of 0 to 3 gives
  // "at most 3", and 1 to 3 keeps both numbers.
  if (levels.most >= static_cast<std::int32_t>(creation_info::Level)) return "at least " + Number(levels.least);
  if (levels.least <= 0) return "at most " + Number(levels.most);
  return Number(levels.least) + " to " + Number(levels.most);
}

}  // namespace

std::string AffixTitle(const Affix& affix) {
  // A kind other than Prefix is worded as a suffix.
  return affix.kind == AffixKind::Prefix ? std::string(affix.name) : "of " + std::string(affix.name);
}

// The order of the names follows kindNames, not the order of the bits. A bit without an entry
// there adds nothing, and a value of 0 gives an empty text.
std::string AffixItemKindsText(std::uint32_t itemKinds) {
  std::string text;
  for (const auto& [bit, name] : kindNames) {
    if ((itemKinds & bit) == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// The item's kinds and the affix's own go through the same wording, so an item of more than one
// kind is listed in full before the semicolon.
std::string AffixNotOnKindText(const Affix& affix, std::uint32_t itemKinds) {
  return Quoted(AffixTitle(affix)) + " is not found on " + AffixItemKindsText(itemKinds) + "; it is found on " +
         AffixItemKindsText(affix.itemKinds);
}

std::string ChargesNeedSpellText(const Affix& affix) {
  return Quoted(AffixTitle(affix)) + " is found on staffs with a spell only";
}

std::string NotGoodText(const Affix& affix) {
  return Quoted(AffixTitle(affix)) + " is not one of the useful affixes that a drop of good affixes only takes";
}

// Reads the alignment of the prefix alone and states the opposite for the suffix. It is true only
// for a pair of one good and one evil affix, so the caller must have found the clash first.
std::string AlignmentsClashText(const Affix& prefix, const Affix& suffix) {
  const bool evilPrefix = prefix.alignment == AffixAlignment::Evil;
  return Quoted(AffixTitle(prefix)) + (evilPrefix ? " is evil and " : " is good and ") + Quoted(AffixTitle(suffix)) +
         (evilPrefix ? " good" : " evil") + ": the game never puts them together";
}

// The word at the end comes from the first affix; both must be of the same kind for the sentence
// to hold.
std::string TwoAffixesText(const Affix& first, const Affix& second) {
  const char* kind = first.kind == AffixKind::Prefix ? "prefix" : "suffix";
  return Quoted(AffixTitle(first)) + " and " + Quoted(AffixTitle(second)) + " are two: an item has one " + kind;
}

// The roll is passed before its range but printed after it: roll 7 with least 1 and most 5 reads
// "rolls 1 to 5, not 7".
std::string RollOutsideText(std::string_view what, std::int32_t roll, std::int32_t least, std::int32_t most) {
  return std::string(what) + " rolls " + Number(least) + " to " + Number(most) + ", not " + Number(roll);
}

// A unique names a base type, not a base item, so the item's name is searched for in that game's
// base items. The first base with the type wins; if none has it, the quotes stay empty.
std::string UniqueOnOtherBaseText(const Unique& unique, const BaseItem& base, ItemFormat game) {
  std::string made;
  for (const BaseItem& candidate : BaseItems(game)) {
    if (candidate.uniqueBaseType == unique.baseType) {
      made = std::string(candidate.name);
      break;
    }
  }
  return Quoted(unique.name) + " is made from the base item " + Quoted(made) + ", not " + Quoted(BaseTitle(base));
}

std::string QuestBaseNotUniqueText(const BaseItem& base) {
  return "The game makes " + Quoted(BaseTitle(base)) + " only into its unique item";
}

std::string SpellNotOnStaffsText(std::string_view spell) {
  return std::string(spell) + " is not a spell the game puts on staffs";
}

std::string SpellNotInBooksText(std::string_view spell) {
  return std::string(spell) + " is not a spell the game makes books of";
}

std::string WornOutsideText(const BaseItem& base, std::int32_t worn, std::int32_t least, std::int32_t most) {
  return "The game wears " + Quoted(BaseTitle(base)) + " down to " + Number(least) + " to " + Number(most) +
         " durability, not " + Number(worn);
}

// The unique case comes first because it holds for whatever base the item has, so the base is not
// named there.
std::string NeverWornText(const BaseItem& base, bool unique) {
  if (unique) return "The game never wears a unique item down";
  return "The game never wears " + Quoted(BaseTitle(base)) + " down";
}

// The lower end of 1 is written into the sentence; only the upper end is passed in.
std::string GoldOutsideText(std::int32_t amount, std::int32_t most) {
  return "A pile of gold holds 1 to " + Number(most) + ", not " + Number(amount);
}

// The need's `what` is printed as it stands, so it must already carry its quotes.
std::string LevelOutsideText(const LevelNeed& need, std::int32_t level) {
  return need.what + " needs a level of " + LevelsText(need.levels) + ", not " + Number(level);
}

// The first need spells out "needs a level of" and the later ones say just "of", which is why the
// loop counts. An empty list leaves the heading with nothing after it.
std::string NoLevelText(const std::vector<LevelNeed>& needs) {
  std::string text = "No level makes all of these:";
  for (std::size_t i = 0; i < needs.size(); ++i) {
    text +=
        (i == 0 ? " " : ", ") + needs[i].what + (i == 0 ? " needs a level of " : " of ") + LevelsText(needs[i].levels);
  }
  return text;
}

// The number comes from the constant that holds the bonus, so the sentence follows it when it
// changes.
std::string NoLevelOfUniqueMonsterText(const LevelNeed& need) {
  return need.what + " is never on a unique monster's drop, which counts " + Number(UniqueMonsterBonusLevels) +
         " levels higher than its own";
}

std::string EarNotRebuiltText() { return "the game rebuilds an ear from its hero's name, by rules not known here"; }

UserError NoBaseError(std::int32_t index, ItemFormat game) {
  return UserError(std::string(GameName(game)) + " has no base item #" + Number(index));
}

// For an index that lies within the table but has no item at its place, where NoBaseError speaks
// of an index that the game does not have.
UserError EmptyBaseError(std::int32_t index, ItemFormat game) {
  return UserError("Base item #" + Number(index) + " is an empty place in " + std::string(GameName(game)) + "'s table");
}

UserError NoAffixError(AffixKind kind, std::int32_t index, ItemFormat game) {
  return UserError(std::string(GameName(game)) + " has no " + (kind == AffixKind::Prefix ? "prefix" : "suffix") + " #" +
                   Number(index));
}

UserError NoUniqueError(std::int32_t number, ItemFormat game) {
  return UserError(std::string(GameName(game)) + " has no unique item #" + Number(number));
}

UserError NoSpellError(std::int32_t spell, ItemFormat game) {
  return UserError(std::string(GameName(game)) + " has no spell #" + Number(spell));
}

// Oils belong to Hellfire alone, so no game is passed in.
UserError NoOilError(std::int32_t index) { return UserError("Hellfire has no oil #" + Number(index)); }

// The bounds are part of the text and do not follow a constant; a change of the accepted range has
// to be made here as well.
UserError LevelError(std::int32_t level) { return UserError("Level " + Number(level) + " is outside 0 to 63"); }

UserError MagicNeedsAffixError() { return UserError("A magic item needs a prefix or a suffix"); }

UserError UniqueNeedsUniqueError() { return UserError("A unique item needs its unique"); }

UserError NormalTakesNothingError() { return UserError("A normal item takes no prefix, suffix or unique"); }

UserError AffixesOnUniqueError() { return UserError("A unique item takes no prefix or suffix"); }

std::string NoAffixesForBaseText(const BaseItem& base) {
  return "The game gives " + Quoted(BaseTitle(base)) + " no prefix or suffix";
}

std::string SuffixOnSpellStaffText() { return "The game gives a staff with a spell no suffix"; }

UserError MissingChoiceError(const BaseItem& base, std::string_view choice) {
  return UserError(Quoted(BaseTitle(base)) + " needs its " + std::string(choice));
}

UserError UnwantedChoiceError(const BaseItem& base, std::string_view choice) {
  return UserError(Quoted(BaseTitle(base)) + " takes no " + std::string(choice));
}

namespace {

// Covers the nouns that the header lists for a user's choice: "prefix" gives "prefixes", "base
// item" gives "base items". A new noun with another irregular plural needs its own case.
std::string Plural(std::string_view what) {
  if (what == "prefix" || what == "suffix") return std::string(what) + "es";
  return std::string(what) + "s";
}

// The comma goes before a choice and is left out while the list is still empty, so none trails at
// the end. No choices give an empty text.
std::string Listed(const std::vector<std::string>& choices) {
  std::string list;
  for (const std::string& choice : choices) list += (list.empty() ? "" : ", ") + choice;
  return list;
}

}  // namespace

UserError NameNotFoundError(std::string_view what, std::string_view name, ItemFormat game,
                            const std::vector<std::string>& holders) {
  std::string text = Quoted(name) + " names no " + std::string(what) + " of " + std::string(GameName(game));
  // The offer is added only when there is something to offer; otherwise the sentence ends with the
  // game's name.
  if (!holders.empty()) text += "; these hold it: " + Listed(holders);
  return UserError(text);
}

// Needs at least one match, since the advice at the end is taken from the first. A match "#12
// Short Sword" is cut before its first space and gives '#12'; a match without a space would be
// quoted whole.
UserError NameAmbiguousError(std::string_view what, std::string_view name, ItemFormat game,
                             const std::vector<std::string>& matches) {
  return UserError(Quoted(name) + " names " + Number(static_cast<std::int32_t>(matches.size())) + " " + Plural(what) +
                   " of " + std::string(GameName(game)) + ": " + Listed(matches) + "; give one by its number, as '" +
                   matches.front().substr(0, matches.front().find(' ')) + "'");
}

UserError RefusedError(const std::string& reasons) {
  return UserError("The game would never make this item: " + reasons);
}

}  // namespace kelvorn
