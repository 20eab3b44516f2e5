#pragma once
// The texts the maker and the rebuild give the user, here and nowhere else: what the game would never
// make (which a forced choice makes anyway), choices that make no item at all, and why an item is
// not rebuilt here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/user_error.h"
#include "game/affixes.h"
#include "game/base_items.h"
#include "game/level_window.h"
#include "game/uniques.h"

namespace kelvorn {

// "Bronze", "of haste": an affix as the item's name shows it.
std::string AffixTitle(const Affix& affix);
// "weapons, bows": the kinds of item an affix is found on.
std::string AffixItemKindsText(std::uint32_t itemKinds);

// What the game would never make.
std::string AffixNotOnKindText(const Affix& affix,
                               std::uint32_t itemKinds);  // "'of haste' is not found on armour; ..."
std::string ChargesNeedSpellText(const Affix& affix);
std::string NotGoodText(const Affix& affix);  // an affix a drop of good affixes only never takes
std::string NoAffixesForBaseText(const BaseItem& base);
std::string SuffixOnSpellStaffText();
std::string AlignmentsClashText(const Affix& prefix, const Affix& suffix);
std::string TwoAffixesText(const Affix& first, const Affix& second);
// "'Bronze' rolls 1 to 5, not 7"; `what` names the roll.
std::string RollOutsideText(std::string_view what, std::int32_t roll, std::int32_t least, std::int32_t most);
std::string UniqueOnOtherBaseText(const Unique& unique, const BaseItem& base, ItemFormat game);
std::string QuestBaseNotUniqueText(const BaseItem& base);
std::string SpellNotOnStaffsText(std::string_view spell);
std::string SpellNotInBooksText(std::string_view spell);
std::string WornOutsideText(const BaseItem& base, std::int32_t worn, std::int32_t least, std::int32_t most);
std::string NeverWornText(const BaseItem& base, bool unique);
std::string GoldOutsideText(std::int32_t amount, std::int32_t most);
// "'Brass' needs a level of 1 to 3, not 30"
std::string LevelOutsideText(const LevelNeed& need, std::int32_t level);
// "No level makes all of these: 'Brass' needs a level of 1 to 3, 'of the zodiac' of at least 30"
std::string NoLevelText(const std::vector<LevelNeed>& needs);
// "'Brass' is never on a unique monster's drop, which counts 4 levels higher than its own"
std::string NoLevelOfUniqueMonsterText(const LevelNeed& need);

// Why an item is not rebuilt here, nor drawn: the game makes an ear from its hero's name.
std::string EarNotRebuiltText();

// Choices that make no item.
UserError NoBaseError(std::int32_t index, ItemFormat game);
UserError EmptyBaseError(std::int32_t index, ItemFormat game);
UserError NoAffixError(AffixKind kind, std::int32_t index, ItemFormat game);
UserError NoUniqueError(std::int32_t number, ItemFormat game);
UserError NoSpellError(std::int32_t spell, ItemFormat game);
UserError NoOilError(std::int32_t index);
UserError LevelError(std::int32_t level);
UserError MagicNeedsAffixError();
UserError UniqueNeedsUniqueError();
UserError NormalTakesNothingError();
UserError AffixesOnUniqueError();
UserError MissingChoiceError(const BaseItem& base, std::string_view choice);   // "Book of  needs its spell"
UserError UnwantedChoiceError(const BaseItem& base, std::string_view choice);  // "Short Sword takes no spell"

// A choice named by a user: "base item", "prefix", "suffix", "unique item", "spell" or "oil", and the
// choices offered in its place, each as "#12 Name".
UserError NameNotFoundError(std::string_view what, std::string_view name, ItemFormat game,
                            const std::vector<std::string>& holders);
UserError NameAmbiguousError(std::string_view what, std::string_view name, ItemFormat game,
                             const std::vector<std::string>& matches);

// The refusals of a choice, joined for one message.
UserError RefusedError(const std::string& reasons);

}  // namespace kelvorn
