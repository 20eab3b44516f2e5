#pragma once
// A user's decisions: every choice the game would draw, taken from the user's choices instead. Where
// a choice is one the game would never draw (an affix of another kind of item, a roll outside its
// range, two prefixes), it is still taken, and the reason is kept for the maker to refuse it with.

#include <string>
#include <vector>

#include "game/item_choices.h"
#include "game/item_decisions.h"

namespace kelvorn {

class ChosenDecisions : public ItemDecisions {
 public:
  // Every index of `choices` must name a row of its game's tables, as item_maker.cpp checks first.
  ChosenDecisions(const ItemChoices& choices, const BaseItem& base);

  // What the game would never do, in the order the rules met it.
  const std::vector<std::string>& Refusals() const { return refusals_; }
  // The chosen affixes of a kind the game's rules never asked for on this item.
  std::vector<const Affix*> Unplaced() const;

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
  struct ChosenAffix {
    const Affix* affix;
    const AffixChoice* choice;
  };
  // The roll the user gave this request itself, if any, and what the refusal calls it.
  std::optional<kelvorn::Roll> OwnRoll(const RollRequest& request, std::string& what) const;
  const ChosenAffix* AffixAt(AffixKind kind, std::size_t place) const;
  std::int32_t CheckedSpell(bool staff);
  std::optional<std::int32_t> CheckedUnique(const BaseItem& base);

  const ItemChoices& choices_;
  const BaseItem& base_;
  std::vector<ChosenAffix> prefixes_;
  std::vector<ChosenAffix> suffixes_;
  std::vector<std::string> refusals_;
  bool prefixesAsked_ = false;
  bool suffixesAsked_ = false;
};

}  // namespace kelvorn
