#include "programs/kelvorn-item/choice_names.h"

#include "game/base_items.h"
#include "game/making_lists.h"
#include "game/making_texts.h"
#include "game/oils.h"
#include "game/spells.h"
#include "game/uniques.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

template <typename Describe>
std::int32_t OneOf(const Found& found, std::string_view what, const std::string& name, ItemFormat game,
                   Describe describe) {
  if (found.exact && found.matches.size() == 1) return found.matches.front();
  std::vector<std::string> choices;
  for (const std::int32_t index : found.matches) choices.push_back("#" + std::to_string(index) + " " + describe(index));
  if (found.exact) throw UsageError(NameAmbiguousError(what, name, game, choices));
  throw UsageError(NameNotFoundError(what, name, game, choices));
}

}  // namespace

std::int32_t BaseOfName(ItemFormat game, const std::string& name) {
  return OneOf(FindBase(game, name), "base item", name, game, [game](std::int32_t index) {
    const BaseItem& base = *BaseItemOf(index, game);
    return std::string(base.name) + (base.dropRate == DropRate::Never ? " (never dropped)" : "");
  });
}

std::int32_t AffixOfName(ItemFormat game, AffixKind kind, const std::string& name, std::int32_t base) {
  return OneOf(FindAffix(game, kind, name, base), kind == AffixKind::Prefix ? "prefix" : "suffix", name, game,
               [kind, game](std::int32_t index) {
                 const Affix& affix = *AffixOf(kind, index, game);
                 return AffixTitle(affix) + " (" + AffixItemKindsText(affix.itemKinds) + ")";
               });
}

std::int32_t UniqueOfName(ItemFormat game, const std::string& name) {
  return OneOf(FindUnique(game, name), "unique item", name, game,
               [game](std::int32_t index) { return std::string(UniqueOf(index, game)->name); });
}

std::int32_t SpellOfName(ItemFormat game, const std::string& name) {
  return OneOf(FindSpell(game, name), "spell", name, game,
               [game](std::int32_t spell) { return std::string(SpellName(spell, game).value_or("")); });
}

std::int32_t OilOfName(const std::string& name) {
  return OneOf(FindOil(name), "oil", name, ItemFormat::Hif,
               [](std::int32_t index) { return std::string(OilOf(index)->name); });
}

}  // namespace kelvorn::cli
