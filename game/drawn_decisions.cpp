/*
 * Works out the item rules' decisions from one seeded random generator. What a draw gives depends
 * on the draws before it, so their number and order, including those whose result is dropped, must
 * stay as they are. Along the way drawn_ records the results in the shape of a user's choices.
 * PickAffixes has to append an affix before Roll can record its numbers, and SetGoldAmount has to
 * come before GoldAmount.
 */
#include "game/drawn_decisions.h"

#include "game/game_arithmetic.h"
#include "game/game_codes.h"
#include "game/oils.h"
#include "game/staff_book_spells.h"
#include "game/uniques.h"

namespace kelvorn {

namespace {

// The walk starts here and wraps back to here, so row 0 of the table is not looked at.
constexpr std::int32_t firstSpell = 1;

// GetBookSpell and GetStaffSpell: a count drawn below the number of spells, then counted down along
// the spells from the first, round and round, at each spell the level allows. A single-player game
// steps over the spells for other players.
template <typename LevelOf>
std::int32_t WalkSpells(GameRandom& random, ItemFormat game, Players players, std::int32_t level, LevelOf levelOf) {
  const std::vector<StaffBookSpell>& spells = StaffBookSpells(game);
  const auto count = static_cast<std::int32_t>(spells.size());
  // A draw of 4 makes left 5, the fifth allowed spell. If the level allows just three, the walk
  // goes round and the fifth is the second of them.
  std::int32_t left = Plus(random.Below(count), 1);
  if (left <= 0) throw NotDrawable("the game's random numbers give its spell count a value its code does not handle");
  std::int32_t spell = firstSpell;
  std::int32_t chosen = 0;
  std::int32_t stepsSinceOne = 0;
  while (left > 0) {
    const std::int32_t spellLevel = levelOf(spells[static_cast<std::size_t>(spell)]);
    if (spellLevel != -1 && level >= spellLevel) {
      --left;
      chosen = spell;
      stepsSinceOne = 0;
    } else if (++stepsSinceOne > count) {
      // More refused spells in a row than the table has rows means a full turn found none, and the
      // loop would not end.
      throw std::logic_error("no spell the game's walk can take at level " + std::to_string(level));
    }
    ++spell;
    // The jumps come before the next spell is looked at, so a spell stepped over does not use up
    // any of the count. The wrap below then tests the place reached after a jump.
    if (players == Players::Single) {
      if (spell == codes::SPL_RESURRECT) spell = codes::SPL_TELEKINESIS;
      if (spell == codes::SPL_HEALOTHER) spell = codes::SPL_FLARE;
    }
    if (spell == count) spell = firstSpell;
  }
  return chosen;
}

}  // namespace

DrawnDecisions::DrawnDecisions(ItemFormat game, std::int32_t seed, Players players)
    : random_(seed), game_(game), players_(players) {
  drawn_.game = game;
  drawn_.seed = seed;
  drawn_.identified = false;
}

// The cast would turn a negative place into a huge index, so it is stopped before that.
std::size_t DrawnDecisions::Place(std::int32_t size) {
  const std::int32_t place = random_.Below(size);
  if (place < 0) throw NotDrawable("the game's random numbers give a place before the start of its list");
  return static_cast<std::size_t>(place);
}

// Searches from the back, so a roll goes to the affix of this kind drawn last. Null if there is
// none. The pointer leads into drawn_.affixes and holds until another affix is appended.
AffixChoice* DrawnDecisions::DrawnAffix(AffixKind kind) {
  for (auto affix = drawn_.affixes.rbegin(); affix != drawn_.affixes.rend(); ++affix) {
    if (affix->kind == kind) return &*affix;
  }
  return nullptr;
}

std::int32_t DrawnDecisions::Roll(const RollRequest& request) {
  // Both ends belong to the range: 10 to 20 asks for a number below 11, and an offset of 10 gives
  // 20.
  const std::int32_t roll = Plus(request.first, random_.Below(Plus(Minus(request.last, request.first), 1)));
  // The draw comes before this test, so a roll that does not matter still takes its turn in the
  // sequence and is merely not recorded.
  if (!request.matters) return roll;
  const kelvorn::Roll drawn = kelvorn::Roll::Of(roll);
  switch (request.of) {
    case RollRequest::Of::Armor: drawn_.armor = drawn; break;
    case RollRequest::Of::Charges: drawn_.charges = drawn; break;
    case RollRequest::Of::Prefix:
    case RollRequest::Of::Suffix:
      if (AffixChoice* affix =
              DrawnAffix(request.of == RollRequest::Of::Prefix ? AffixKind::Prefix : AffixKind::Suffix)) {
        (request.part == RollRequest::Part::ToHit ? affix->toHitRoll : affix->roll) = drawn;
      }
      break;
    case RollRequest::Of::UniquePower:
      // Places can be skipped, as rolls that do not matter are not recorded. A first roll for
      // place 2 makes the list three long, with places 0 and 1 at their default.
      if (drawn_.uniqueRolls.size() <= request.place) drawn_.uniqueRolls.resize(request.place + 1);
      drawn_.uniqueRolls[request.place] = drawn;
      break;
  }
  return roll;
}

std::int32_t DrawnDecisions::BookSpell(std::int32_t level) {
  const std::int32_t spell =
      WalkSpells(random_, game_, players_, level, [](const StaffBookSpell& row) { return row.bookLevel; });
  drawn_.spell = spell;
  return spell;
}

std::int32_t DrawnDecisions::StaffSpell(std::int32_t level) {
  const std::int32_t spell =
      WalkSpells(random_, game_, players_, level, [](const StaffBookSpell& row) { return row.staffLevel; });
  drawn_.spell = spell;
  return spell;
}

std::int32_t DrawnDecisions::Oil(std::int32_t level) {
  if (players_ == Players::Multi) {
    throw NotDrawable("which of its two oils a multiplayer game's draw gives is not known here");
  }
  std::vector<std::int32_t> allowed;
  for (const kelvorn::Oil& oil : Oils()) {
    if (oil.level <= level) allowed.push_back(oil.index);
  }
  const std::size_t place = Place(static_cast<std::int32_t>(allowed.size()));
  // If the level allows no oil the list is empty, and whatever place was drawn fails this test
  // before it is used as an index.
  if (place >= allowed.size()) throw std::logic_error("no oil at level " + std::to_string(level));
  drawn_.oil = allowed[place];
  return allowed[place];
}

// Makes no draw: the amount set beforehand is recorded and handed back.
std::int32_t DrawnDecisions::GoldAmount() {
  if (!goldAmount_) throw NotDrawable("the game draws gold by the dungeon's level, which an item does not keep");
  drawn_.gold = goldAmount_;
  return *goldAmount_;
}

// The second number is drawn only if the first is above 10. A first 10 succeeds at once, while 11
// followed by 30 succeeds from level 30 up.
bool DrawnDecisions::BonusChance(std::int32_t level) { return random_.Below(100) <= 10 || random_.Below(100) <= level; }

// CheckUnique: the chance, then the uniques of the base's kind the level allows; one more number is
// drawn, but the game always takes the last of them.
std::optional<std::int32_t> DrawnDecisions::Unique(const BaseItem& base, std::int32_t bonusLevel, std::int32_t uper) {
  // A number equal to uper still passes: with uper at 1, both 0 and 1 do.
  if (random_.Below(100) > uper) return std::nullopt;
  std::optional<std::int32_t> last;
  for (const kelvorn::Unique& unique : Uniques(game_)) {
    if (unique.baseType == base.uniqueBaseType && unique.minLevel <= bonusLevel) last = unique.index;
  }
  // Without a candidate the extra number below is not drawn either, which shifts the draws that
  // follow.
  if (!last) return std::nullopt;
  random_.Below(10);
  drawn_.unique = last;
  return last;
}

// Makes no draw: the seed itself is the index of the unique, and it has to name a row of this
// game's table.
std::optional<std::int32_t> DrawnDecisions::QuestUnique(std::int32_t seed) {
  if (UniqueOf(seed, game_) == nullptr) {
    throw NotDrawable(
        "its base item is a quest's, made into the unique item its UniCode numbers, and the game has "
        "no unique item " +
        std::to_string(seed));
  }
  drawn_.unique = seed;
  return seed;
}

bool DrawnDecisions::StaffTakesAffixesInstead() { return random_.Below(4) == 0; }

bool DrawnDecisions::StaffSpellAllowed() { return true; }

// A prefix comes from a 0 among four, a suffix from a 1 or 2 among three. If neither comes up, a
// third draw settles on one, so the answer has at least one slot: 3, 0, 1 gives a suffix alone,
// and 3, 0, 0 a prefix alone.
AffixSlots DrawnDecisions::Slots() {
  std::int32_t prefix = random_.Below(4);
  std::int32_t suffix = random_.Below(3);
  if (prefix != 0 && suffix == 0) {
    if (random_.Below(2) != 0) {
      suffix = 1;
    } else {
      prefix = 0;
    }
  }
  return {prefix == 0, suffix != 0};
}

bool DrawnDecisions::OnlyGood() { return random_.Below(3) != 0; }

bool DrawnDecisions::StaffTriesPrefix() { return random_.Below(10) == 0; }

// Picks at most one affix. With no candidates it makes no draw and records nothing.
void DrawnDecisions::PickAffixes(const AffixQuery& query, std::vector<const Affix*>& chosen) {
  chosen.clear();
  ListCandidates(query, game_, candidates_);
  if (candidates_.empty()) return;
  const Affix* affix = candidates_[Place(static_cast<std::int32_t>(candidates_.size()))];
  chosen.push_back(affix);
  // The rolls start out empty, and Roll fills them in later through DrawnAffix.
  drawn_.affixes.push_back({affix->kind, affix->index, std::nullopt, std::nullopt});
}

// Where the game draws no wear, worn stays unset, which ChosenDecisions::Durability likewise
// answers with the current durability.
std::int32_t DrawnDecisions::Durability(bool drawn, std::int32_t first, std::int32_t last, std::int32_t current) {
  if (!drawn) return current;
  const std::int32_t worn = Plus(first, random_.Below(Plus(Minus(last, first), 1)));
  drawn_.worn = worn;
  return worn;
}

}  // namespace kelvorn
