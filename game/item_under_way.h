#pragma once
// The item the game's rules are making: its record, and what the rules still need to know while
// they work on it.

#include <string>
#include <vector>

#include "game/base_items.h"
#include "items/item_record.h"

namespace kelvorn {

class ItemUnderWay {
 public:
  // All bytes zero, as an item made from scratch starts.
  explicit ItemUnderWay(ItemFormat game) : record_(bytes_, game) {}
  ItemUnderWay(const ItemUnderWay&) = delete;
  ItemUnderWay& operator=(const ItemUnderWay&) = delete;

  ItemFormat Game() const { return record_.Format(); }
  bool Hellfire() const { return Game() == ItemFormat::Hif; }
  const ItemRecord& Bytes() const { return bytes_; }
  RecordView& Record() { return record_; }

  std::int32_t Get(FieldId field) const { return record_.Value(field); }
  void Set(FieldId field, std::int32_t value) { record_.SetValue(field, value); }
  void Add(FieldId field, std::int32_t amount);

  // The four special-effect bytes as one word, MagicSpec2 lowest, as the game keeps them.
  std::uint32_t Effects() const;
  void SetEffects(std::uint32_t effects);
  void AddEffects(std::uint32_t bits) { SetEffects(Effects() | bits); }

  // The names are written into the record once the rules are done with them (Finish).
  std::string name;
  std::string identifiedName;
  const BaseItem* base = nullptr;
  // Fields that the game sets from the player who finds the item, which no rule here can know; they
  // keep what they held.
  std::vector<FieldId> playerFields;
  void FromPlayer(FieldId field);

  // Writes the names into the record.
  void Finish();

 private:
  ItemRecord bytes_{};
  RecordView record_;  // over bytes_, so declared after it
};

}  // namespace kelvorn
