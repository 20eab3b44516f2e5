#include "game/level_window.h"

#include <algorithm>

#include "game/base_items.h"
#include "game/creation_info.h"
#include "game/game_codes.h"
#include "game/item_generation.h"
#include "game/making_lists.h"
#include "game/making_texts.h"
#include "game/oils.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "game/uniques.h"

namespace kelvorn {

namespace {

constexpr auto highestLevel = static_cast<std::int32_t>(creation_info::Level);
// No upper bound: past any level a drop has.
constexpr std::int32_t unbounded = highestLevel + UniqueMonsterBonusLevels;

// A spell or oil of level n needs half the level (counted as at least 1) to be n or more.
std::int32_t TwiceLevel(std::int32_t level) { return level <= 1 ? 0 : 2 * level; }

// The bonus levels an affix is listed at: its least level between half of one and all of it.
LevelRange AffixBonusLevels(const Affix& affix, bool noLowerBound, bool capped) {
  if (noLowerBound || (capped && affix.minLevel >= highestLeastAffixLevel)) return {affix.minLevel, unbounded};
  return {affix.minLevel, 2 * affix.minLevel + 1};
}

}  // namespace

std::vector<LevelNeed> LevelNeeds(const ItemChoices& choices) {
  const ItemFormat game = choices.game;
  const BaseItem* base = BaseItemOf(choices.base, game);
  // A quest's unique item is placed, not dropped: no level asks anything of it.
  if (base == nullptr || base->miscId == codes::IMISC_UNIQUE) return {};
  const std::int32_t bonus = choices.uniqueMonster ? UniqueMonsterBonusLevels : 0;
  const auto dropLevels = [](LevelRange levels, std::int32_t above) -> LevelRange {
    return {std::max(levels.least - above, 0), std::min(levels.most - above, highestLevel)};
  };
  const BaseTakes takes = WhatBaseTakes(game, *base);
  const bool staff = takes.spell == BaseTakes::Spell::Staff;

  std::vector<LevelNeed> needs;
  for (const AffixChoice& choice : choices.affixes) {
    const Affix& affix = *AffixOf(choice.kind, choice.index, game);
    // A staff's prefix after its spell has no lower bound; Diablo's staff without a spell has an
    // uncapped one.
    const bool afterSpell = staff && choices.spell && choice.kind == AffixKind::Prefix;
    const bool capped = !(staff && !choices.spell && game == ItemFormat::Itm);
    needs.push_back({"'" + AffixTitle(affix) + "'", dropLevels(AffixBonusLevels(affix, afterSpell, capped), bonus)});
  }
  if (choices.unique) {
    const Unique& unique = *UniqueOf(*choices.unique, game);
    needs.push_back({"'" + std::string(unique.name) + "'", dropLevels({unique.minLevel, unbounded}, bonus)});
  }
  if (choices.spell) {
    const StaffBookSpell* spell = StaffBookSpellOf(*choices.spell, game);
    const std::string what = "the spell '" + std::string(SpellName(*choices.spell, game).value_or("")) + "'";
    // A staff's spell goes by half its bonus level, a book's by half the drop's level.
    if (staff && spell->staffLevel != -1) {
      needs.push_back({what, dropLevels({TwiceLevel(spell->staffLevel), unbounded}, bonus)});
    } else if (takes.spell == BaseTakes::Spell::Book && spell->bookLevel != -1) {
      needs.push_back({what, dropLevels({TwiceLevel(spell->bookLevel), unbounded}, 0)});
    }
  }
  if (choices.oil) {
    const Oil& oil = *OilOf(*choices.oil);
    needs.push_back({"'" + std::string(oil.name) + "'", dropLevels({TwiceLevel(oil.level), unbounded}, 0)});
  }
  return needs;
}

std::optional<LevelRange> LevelWindow(const std::vector<LevelNeed>& needs) {
  LevelRange window{0, highestLevel};
  for (const LevelNeed& need : needs) {
    window.least = std::max(window.least, need.levels.least);
    window.most = std::min(window.most, need.levels.most);
  }
  if (window.least > window.most) return std::nullopt;
  return window;
}

std::vector<std::string> LevelRefusals(const std::vector<LevelNeed>& needs, std::int32_t level) {
  std::vector<std::string> refusals;
  // A choice that no drop level gives, as a unique monster's drop counts higher than its own.
  for (const LevelNeed& need : needs) {
    if (need.levels.least > need.levels.most) refusals.push_back(NoLevelOfUniqueMonsterText(need));
  }
  if (!refusals.empty()) return refusals;
  if (!LevelWindow(needs)) return {NoLevelText(needs)};
  for (const LevelNeed& need : needs) {
    if (!need.levels.Holds(level)) refusals.push_back(LevelOutsideText(need, level));
  }
  return refusals;
}

}  // namespace kelvorn
