#pragma once
// Random items that keep to what the main window can show and store again: names of at most 63
// characters with zero bytes after them, codes 0..255, a quality 0..2, flags 0 or 1, no unique number
// unless the item is unique, mana and life in whole units of 64 within range, a spell level 0..255,
// anything in the raw fields. Every item holds the lowest 32-bit value in one of its number boxes.
// Run with KELVORN_SEED=<n> to repeat the seed that a failure names.

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue_lists.h"
#include "items/encodings.h"
#include "items/item_record.h"

namespace kelvorn {

inline std::uint32_t SeedOfThisRun() {
  if (const char* given = std::getenv("KELVORN_SEED"))
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  return std::random_device()();
}

class RandomItems {
 public:
  explicit RandomItems(std::uint32_t seed) : random_(seed) {}

  ItemRecord Next(ItemFormat format) {
    ItemRecord bytes;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(Between(0, 255));
    RecordView record(bytes, format);
    // The lowest word, whose decimal text is the longest a number box can hold, in one box each time.
    std::vector<FieldId> numberWords;
    for (const RecordField& field : RecordFields()) {
      if (field.size == 4 && field.kind == FieldKind::Number) numberWords.push_back(field.id);
    }
    record.SetWord(numberWords[static_cast<std::size_t>(Between(0, int(numberWords.size()) - 1))], lowestWord);
    record.SetNameField(FieldId::Name, StoreName(Name()));
    record.SetNameField(FieldId::IdentifiedName, StoreName(Name()));
    const auto quality = static_cast<std::uint8_t>(Between(0, 2));
    record.SetByte(FieldId::Quality, quality);
    record.SetWord(FieldId::Identified, Between(0, 1));
    record.SetWord(FieldId::UseAllowed, Between(0, 1));
    for (const ListDefinition& list : CatalogueLists()) record.SetValue(list.field, Between(0, 255));
    if (quality != static_cast<std::uint8_t>(ItemQuality::Unique)) record.SetWord(FieldId::UniqueNumber, 0);
    record.SetWord(FieldId::TransferCode, Between(0, 255));
    record.SetWord(FieldId::Mana, 64 * Between(-1024, 1023));
    record.SetWord(FieldId::Life, 64 * Between(-1024, 1023));
    record.SetWord(FieldId::SpellLevel, Between(0, 255));
    return bytes;
  }

 private:
  static constexpr std::int32_t lowestWord = std::numeric_limits<std::int32_t>::min();

  std::int32_t Between(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }
  // Any bytes but zero, which ends a name.
  std::string Name() {
    std::string name(static_cast<std::size_t>(Between(0, NameSize - 1)), ' ');
    for (char& c : name) c = static_cast<char>(Between(1, 255));
    return name;
  }

  std::mt19937 random_;
};

}  // namespace kelvorn
