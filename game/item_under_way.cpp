/*
 * Packs the four effect bytes into one word and back, notes the fields that come from the player,
 * and writes the two names into the record. Until Finish has run, Bytes() lacks the names.
 */
#include "game/item_under_way.h"

#include <algorithm>

#include "game/game_arithmetic.h"
#include "items/encodings.h"

namespace kelvorn {

namespace {

// The order sets the bits: CombatSpec, at place 2, holds bits 16 to 23 of the word.
constexpr FieldId effectBytes[] = {FieldId::MagicSpec2, FieldId::MagicSpec1, FieldId::CombatSpec,
                                   FieldId::AddDamageKind};

}  // namespace

void ItemUnderWay::Add(FieldId field, std::int32_t amount) { Set(field, Plus(Get(field), amount)); }

std::uint32_t ItemUnderWay::Effects() const {
  std::uint32_t effects = 0;
  for (std::size_t i = 0; i < std::size(effectBytes); ++i) {
    effects |= std::uint32_t{record_.Byte(effectBytes[i])} << (8 * i);
  }
  return effects;
}

void ItemUnderWay::SetEffects(std::uint32_t effects) {
  for (std::size_t i = 0; i < std::size(effectBytes); ++i) {
    record_.SetByte(effectBytes[i], static_cast<std::uint8_t>(effects >> (8 * i)));
  }
}

void ItemUnderWay::FromPlayer(FieldId field) {
  // Lists a field once, however many powers report it.
  if (std::find(playerFields.begin(), playerFields.end(), field) == playerFields.end()) playerFields.push_back(field);
}

void ItemUnderWay::Finish() {
  record_.SetNameField(FieldId::Name, StoreName(name));
  record_.SetNameField(FieldId::IdentifiedName, StoreName(identifiedName));
}

}  // namespace kelvorn
