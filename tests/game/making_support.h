/*
 * Turns names into table indexes, builds item choices from them and runs the choices through the
 * maker. A lookup that fails records a test failure but still returns, with -1 if nothing matched,
 * so the test carries on with that index. MagicChoices and UniqueChoices start from PlainChoices
 * and set the quality and what goes with it. Make then wraps the result so that a test can read
 * its fields by FieldId.
 */
#pragma once
// Choices for the maker's tests, named as a user names them: base items, affixes, uniques and spells
// by their names in the game's tables.

#include <gtest/gtest.h>

#include <string_view>

#include "game/item_choices.h"
#include "game/item_maker.h"
#include "game/making_lists.h"

namespace kelvorn {

// An index belongs to the game it was looked up in, so use the same constant for the lookup and
// for the choices.
constexpr ItemFormat diablo = ItemFormat::Itm;
constexpr ItemFormat hellfire = ItemFormat::Hif;

// The base item of that name that the game drops (or the only one of the name).
inline std::int32_t BaseNamed(ItemFormat game, std::string_view name) {
  const Found found = FindBase(game, name);
  EXPECT_TRUE(found.exact) << name;
  for (const std::int32_t index : found.matches) {
    if (BaseItemOf(index, game)->dropRate != DropRate::Never) return index;
  }
  // Reached when no match drops: the first match stands in, or -1 if there is none.
  return found.matches.empty() ? -1 : found.matches.front();
}

inline AffixChoice AffixNamed(ItemFormat game, AffixKind kind, std::string_view name,
                              std::optional<Roll> roll = std::nullopt) {
  // No base is given, so of several affixes with one name the first is taken: "fine" in Diablo
  // gives 27, not 37.
  const Found found = FindAffix(game, kind, name, std::nullopt);
  EXPECT_TRUE(found.exact && !found.matches.empty()) << name;
  return {kind, found.matches.empty() ? -1 : found.matches.front(), roll, std::nullopt};
}
inline AffixChoice Prefix(ItemFormat game, std::string_view name, std::optional<Roll> roll = std::nullopt) {
  return AffixNamed(game, AffixKind::Prefix, name, roll);
}
inline AffixChoice Suffix(ItemFormat game, std::string_view name, std::optional<Roll> roll = std::nullopt) {
  return AffixNamed(game, AffixKind::Suffix, name, roll);
}

inline std::int32_t UniqueNamed(ItemFormat game, std::string_view name) {
  const Found found = FindUnique(game, name);
  // Stricter than AffixNamed: a second match fails the test too.
  EXPECT_TRUE(found.exact && found.matches.size() == 1) << name;
  return found.matches.empty() ? -1 : found.matches.front();
}

inline std::int32_t SpellNamed(ItemFormat game, std::string_view name) {
  const Found found = FindSpell(game, name);
  EXPECT_TRUE(found.exact && found.matches.size() == 1) << name;
  return found.matches.empty() ? -1 : found.matches.front();
}

inline ItemChoices PlainChoices(ItemFormat game, std::int32_t base) {
  ItemChoices choices;
  choices.game = game;
  choices.base = base;
  // A fixed seed, so that tests start from the same choices on each run.
  choices.seed = 12345;
  return choices;
}

inline ItemChoices MagicChoices(ItemFormat game, std::int32_t base, std::vector<AffixChoice> affixes) {
  ItemChoices choices = PlainChoices(game, base);
  choices.quality = ItemQuality::Magic;
  choices.affixes = std::move(affixes);
  return choices;
}

inline ItemChoices UniqueChoices(ItemFormat game, std::int32_t base, std::int32_t unique) {
  ItemChoices choices = PlainChoices(game, base);
  choices.quality = ItemQuality::Unique;
  choices.unique = unique;
  return choices;
}

// The made item, viewed.
struct Made {
  MadeItem item;
  // The view works on the bytes held in this object, so it must not outlive it.
  RecordView View() { return RecordView(item.bytes, item.game); }
  std::int32_t operator[](FieldId field) { return View().Value(field); }
};
inline Made Make(const ItemChoices& choices) { return {MakeItem(choices)}; }

}  // namespace kelvorn
