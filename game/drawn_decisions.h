#pragma once
// The game's own decisions: every choice drawn from its random numbers, seeded with the item's seed,
// in the game's order. Also keeps what it drew as a user's choices would give it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/user_error.h"
#include "game/game_random.h"
#include "game/item_choices.h"
#include "game/item_decisions.h"

namespace kelvorn {

// A single-player game never gives books and staffs two of its spells, and draws its oils otherwise.
enum class Players : std::uint8_t { Multi, Single };

// An item the game's draws cannot be followed for: what the game does there is not known, or its own
// code reads past its tables. what() says why.
class NotDrawable : public UserError {
 public:
  using UserError::UserError;
};

class DrawnDecisions : public ItemDecisions {
 public:
  DrawnDecisions(ItemFormat game, std::int32_t seed, Players players);

  // The amount of a pile of gold, which the game draws from the dungeon's level and difficulty
  // rather than the item's; without one, drawing gold throws NotDrawable.
  void SetGoldAmount(std::int32_t amount) { goldAmount_ = amount; }
  // What was drawn so far, as choices: the affixes, the unique, the spell, every roll that matters.
  const ItemChoices& Drawn() const { return drawn_; }

  std::int32_t Roll(const RollRequest& request) override;
  std::int32_t BookSpell(std::int32_t level) override;
  std::int32_t StaffSpell(std::int32_t level) override;
  std::int32_t Oil(std::int32_t level) override;
  std::int32_t GoldAmount() override;
  bool BonusChance(std::int32_t level) override;
  std::optional<std::int32_t> Unique(const BaseItem& base, std::int32_t bonusLevel, std::int32_t uper) override;
  std::optional<std::int32_t> QuestUnique(std::int32_t seed) override;
  bool StaffTakesAffixesInstead() override;
  bool StaffSpellAllowed() override;
  AffixSlots Slots() override;
  bool OnlyGood() override;
  bool StaffTriesPrefix() override;
  void PickAffixes(const AffixQuery& query, std::vector<const Affix*>& chosen) override;
  std::int32_t Durability(bool drawn, std::int32_t first, std::int32_t last, std::int32_t current) override;

 private:
  // A place in a list of `size`, drawn; the game's code goes astray where it comes out negative.
  std::size_t Place(std::int32_t size);
  AffixChoice* DrawnAffix(AffixKind kind);

  GameRandom random_;
  ItemFormat game_;
  Players players_;
  std::optional<std::int32_t> goldAmount_;
  std::vector<const Affix*> candidates_;
  ItemChoices drawn_;
};

}  // namespace kelvorn
