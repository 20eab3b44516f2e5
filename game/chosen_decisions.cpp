/*
 * Answers the item rules' questions from an ItemChoices instead of random numbers. The constructor
 * sorts the chosen affixes into prefixes and suffixes, and the overrides hand back what was
 * chosen, adding a text to refusals_ where a choice breaks a limit tested here. A broken limit
 * does not stop the run, so one pass can gather several refusals. PickAffixes also notes which
 * kinds were asked for, so Refusals and Unplaced are complete once the rules have gone through the
 * item.
 */
#include "game/chosen_decisions.h"

#include "game/item_generation.h"
#include "game/making_texts.h"
#include "game/spells.h"
#include "game/staff_book_spells.h"
#include "game/uniques.h"

namespace kelvorn {

// Both arguments are held by reference, and each entry points at its AffixChoice inside
// choices.affixes, so they must outlive this object and that list must not change meanwhile.
// Affixes of one kind keep the order they were given in, which is the place a RollRequest names.
ChosenDecisions::ChosenDecisions(const ItemChoices& choices, const BaseItem& base) : choices_(choices), base_(base) {
  for (const AffixChoice& choice : choices.affixes) {
    const Affix* affix = AffixOf(choice.kind, choice.index, choices.game);
    (choice.kind == AffixKind::Prefix ? prefixes_ : suffixes_).push_back({affix, &choice});
  }
}

const ChosenDecisions::ChosenAffix* ChosenDecisions::AffixAt(AffixKind kind, std::size_t place) const {
  const std::vector<ChosenAffix>& affixes = kind == AffixKind::Prefix ? prefixes_ : suffixes_;
  return place < affixes.size() ? &affixes[place] : nullptr;
}

// Sets what even when the user gave no roll of its own, since the roll taken instead can be
// refused too. A place without a chosen affix gives no roll and leaves what as it was.
std::optional<Roll> ChosenDecisions::OwnRoll(const RollRequest& request, std::string& what) const {
  switch (request.of) {
    case RollRequest::Of::Armor: what = "Armor"; return choices_.armor;
    case RollRequest::Of::Charges: what = "Charges"; return choices_.charges;
    case RollRequest::Of::Prefix:
    case RollRequest::Of::Suffix: {
      const ChosenAffix* chosen =
          AffixAt(request.of == RollRequest::Of::Prefix ? AffixKind::Prefix : AffixKind::Suffix, request.place);
      if (chosen == nullptr) break;
      what = "'" + AffixTitle(*chosen->affix) + "'";
      if (request.part == RollRequest::Part::ToHit) {
        what = "The chance to hit of " + what;
        return chosen->choice->toHitRoll;
      }
      return chosen->choice->roll;
    }
    case RollRequest::Of::UniquePower:
      what = "Power " + std::to_string(request.place + 1) + " of '" +
             std::string(UniqueOf(choices_.unique.value_or(0), choices_.game)->name) + "'";
      if (request.place < choices_.uniqueRolls.size()) return choices_.uniqueRolls[request.place];
      break;
  }
  return std::nullopt;
}

std::int32_t ChosenDecisions::Roll(const RollRequest& request) {
  const std::int32_t least = request.first;
  const std::int32_t most = RollMost(request.first, request.last);
  if (request.part == RollRequest::Part::Discarded) return least;
  std::string what;
  const std::optional<kelvorn::Roll> own = OwnRoll(request, what);
  // The rolls given all at once leave alone those that can come out only one way.
  if (!own && !request.matters) return least;
  // A roll given for this request goes before the one given for the whole item. With limits 3 and
  // 8, a result of 9 adds a refusal, and 9 is still returned.
  const std::int32_t roll = own.value_or(choices_.rolls).Within(least, most);
  if (roll < least || roll > most) refusals_.push_back(RollOutsideText(what, roll, least, most));
  return roll;
}

// A level of -1 marks a spell that staffs or books do not take. The row is used without a null
// test, which rests on the index having been checked before construction.
std::int32_t ChosenDecisions::CheckedSpell(bool staff) {
  const std::int32_t spell = choices_.spell.value_or(0);
  const StaffBookSpell* row = StaffBookSpellOf(spell, choices_.game);
  const std::string_view name = SpellName(spell, choices_.game).value_or("");
  if (staff && row->staffLevel == -1) refusals_.push_back(SpellNotOnStaffsText(name));
  if (!staff && row->bookLevel == -1) refusals_.push_back(SpellNotInBooksText(name));
  return spell;
}

std::int32_t ChosenDecisions::BookSpell(std::int32_t) { return CheckedSpell(false); }

std::int32_t ChosenDecisions::StaffSpell(std::int32_t) { return CheckedSpell(true); }

std::int32_t ChosenDecisions::Oil(std::int32_t) { return choices_.oil.value_or(0); }

// With no amount chosen this is 0, which is below the least pile of 1 and so refused. Both limits
// themselves pass.
std::int32_t ChosenDecisions::GoldAmount() {
  const std::int32_t amount = choices_.gold.value_or(0);
  if (amount < 1 || amount > MostGold) refusals_.push_back(GoldOutsideText(amount, MostGold));
  return amount;
}

bool ChosenDecisions::BonusChance(std::int32_t) { return choices_.quality != ItemQuality::Normal; }

// A unique of another base type is refused but still returned, so the rules go on with it. Without
// a chosen unique the answer is none.
std::optional<std::int32_t> ChosenDecisions::CheckedUnique(const BaseItem& base) {
  if (!choices_.unique) return std::nullopt;
  const kelvorn::Unique& unique = *UniqueOf(*choices_.unique, choices_.game);
  if (unique.baseType != base.uniqueBaseType) refusals_.push_back(UniqueOnOtherBaseText(unique, base, choices_.game));
  return choices_.unique;
}

std::optional<std::int32_t> ChosenDecisions::Unique(const BaseItem& base, std::int32_t, std::int32_t) {
  return CheckedUnique(base);
}

// The user's choice decides here, not the seed, and the lack of a choice is itself refused. The
// base tested is the constructor's, as this call brings none.
std::optional<std::int32_t> ChosenDecisions::QuestUnique(std::int32_t) {
  if (!choices_.unique) refusals_.push_back(QuestBaseNotUniqueText(base_));
  return CheckedUnique(base_);
}

// This and StaffSpellAllowed give opposite answers from the same fact, whether a spell was chosen.
bool ChosenDecisions::StaffTakesAffixesInstead() { return !choices_.spell; }

bool ChosenDecisions::StaffSpellAllowed() { return choices_.spell.has_value(); }

AffixSlots ChosenDecisions::Slots() { return {!prefixes_.empty(), !suffixes_.empty()}; }

bool ChosenDecisions::OnlyGood() { return false; }

bool ChosenDecisions::StaffTriesPrefix() { return !prefixes_.empty(); }

// Hands over the chosen affixes of the kind asked for, unfitting ones included. The kind counts as
// asked for even when none was chosen.
void ChosenDecisions::PickAffixes(const AffixQuery& query, std::vector<const Affix*>& chosen) {
  chosen.clear();
  (query.kind == AffixKind::Prefix ? prefixesAsked_ : suffixesAsked_) = true;
  const std::vector<ChosenAffix>& affixes = query.kind == AffixKind::Prefix ? prefixes_ : suffixes_;
  for (const ChosenAffix& entry : affixes) {
    const Affix& affix = *entry.affix;
    // Further affixes are reported against the first: A, B and C give one refusal for A with B and
    // one for A with C.
    if (!chosen.empty()) refusals_.push_back(TwoAffixesText(*chosen.front(), affix));
    if (!FitsItemKinds(affix, query.itemKinds)) {
      refusals_.push_back(AffixNotOnKindText(affix, query.itemKinds));
    } else if (query.ordinaryStaff && !FitsOrdinaryStaff(affix)) {
      refusals_.push_back(ChargesNeedSpellText(affix));
    }
    if (!GoodEnough(affix, query.onlyGood)) refusals_.push_back(NotGoodText(affix));
    // The constructor has already filled prefixes_, so this test does not need the prefixes to be
    // picked first. Where several were chosen, the last one is compared.
    if (query.kind == AffixKind::Suffix && !prefixes_.empty() &&
        AlignmentsClash(prefixes_.back().affix->alignment, affix.alignment)) {
      refusals_.push_back(AlignmentsClashText(*prefixes_.back().affix, affix));
    }
    chosen.push_back(&affix);
  }
}

// Ask after the rules have run: before the first PickAffixes this lists every chosen affix.
std::vector<const Affix*> ChosenDecisions::Unplaced() const {
  std::vector<const Affix*> unplaced;
  if (!prefixesAsked_) {
    for (const ChosenAffix& entry : prefixes_) unplaced.push_back(entry.affix);
  }
  if (!suffixesAsked_) {
    for (const ChosenAffix& entry : suffixes_) unplaced.push_back(entry.affix);
  }
  return unplaced;
}

// Without a chosen wear the item keeps its current durability. A chosen one is returned even when
// refused, either because the game draws no wear here or because it lies outside the limits.
std::int32_t ChosenDecisions::Durability(bool drawn, std::int32_t first, std::int32_t last, std::int32_t current) {
  if (!choices_.worn) return current;
  const std::int32_t worn = *choices_.worn;
  if (!drawn) {
    refusals_.push_back(NeverWornText(base_, choices_.quality == ItemQuality::Unique));
  } else if (worn < first || worn > RollMost(first, last)) {
    refusals_.push_back(WornOutsideText(base_, worn, first, RollMost(first, last)));
  }
  return worn;
}

}  // namespace kelvorn
