// Any 400 bytes read as an item in both layouts: every field through every conversion that fits its
// size, shown and stored back. Where a value meets the conditions under which showing and storing
// must give it back, it must; storing one field must never touch another. The check of an unchanged
// trip through the main window names exactly the fields that fail those conditions.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "items/encodings.h"
#include "fuzz_check.h"
#include "items/item_record.h"
#include "items/unchanged_trip.h"
#include "items/user_errors.h"

using namespace kelvorn;

namespace {

// A stored amount of whole 64ths within -1024..1023 of them.
bool IsWholeFixedAmount(std::int32_t word) { return word % 64 == 0 && word >= -1024 * 64 && word <= 1023 * 64; }

// A name whose bytes after its end are all zero, and that fits with its ending zero byte.
bool IsStoredName(const NameBytes& field) {
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return end != field.end() && std::all_of(end, field.end(), [](std::uint8_t byte) { return byte == 0; });
}

void CheckWord(std::int32_t word) {
  if (word != std::numeric_limits<std::int32_t>::min()) {
    Require(ParseNumber(NumberText(word)) == word, "a number field shows and stores back");
  }
  Require(ParseHexCode(HexCodeText(word)) == word, "a code field shows and stores back");
  const std::string fixed = FixedText(word);
  Require(FixedText(StoreFixed(fixed)) == fixed, "a fixed-point text stores to what shows the same text");
  if (IsWholeFixedAmount(word)) Require(StoreFixed(fixed) == word, "a whole fixed-point amount stores back");
  if (word >= 0 && word <= 255) Require(StoreSpellLevel(SpellLevelText(word)) == word, "a spell level stores back");
  if (const auto checked = FlagChecked(word)) Require(FlagWord(*checked) == word, "a flag word stores back");
}

void CheckByte(std::uint8_t byte) {
  Require(static_cast<std::uint8_t>(ParseNumber(NumberText(byte))) == byte, "a byte field shows and stores back");
  Require(static_cast<std::uint8_t>(ParseHexCode(HexCodeText(byte))) == byte, "a byte code shows and stores back");
  if (const auto quality = QualityOfByte(byte)) Require(QualityByte(*quality) == byte, "a quality byte stores back");
}

void CheckName(const NameBytes& field) {
  const std::string shown = ReadName(field);
  Require(shown.size() <= NameSize, "a name is no longer than its field");
  if (IsStoredName(field)) Require(StoreName(shown) == field, "a stored name shows and stores back");
  Require(ReadName(StoreName(shown)) == shown.substr(0, NameSize - 1), "storing keeps a name's first 63 bytes");
}

// Stores the field's shown value into a copy of the record; the other bytes stay as they were.
void CheckStoredAlone(const ItemRecord& original, ItemFormat format, const RecordField& field) {
  ItemRecord copy = original;
  RecordView view(copy, format);
  if (field.size == NameSize) {
    view.SetNameField(field.id, StoreName(ReadName(view.NameField(field.id))));
  } else {
    view.SetValue(field.id, ParseHexCode(HexCodeText(view.Value(field.id))));
  }
  const std::size_t offset = *OffsetOf(field.id, format);
  Require(std::equal(copy.begin(), copy.begin() + offset, original.begin()),
          "storing a field keeps the bytes before it");
  Require(std::equal(copy.begin() + offset + field.size, copy.end(), original.begin() + offset + field.size),
          "storing a field keeps the bytes after it");
  if (field.size != NameSize) Require(copy == original, "a field stores back its own bytes");
}

// Whether an unchanged trip through the main window changes the field, by the conditions under which
// the window gives a value back, told apart from the check's own way of finding out.
bool ChangedByTheWindow(const RecordView& view, FieldId field) {
  switch (FieldOf(field).kind) {
    case FieldKind::Name: return !IsStoredName(view.NameField(field));
    case FieldKind::Fixed: return !IsWholeFixedAmount(view.Word(field));
    case FieldKind::SpellLevel: return view.Word(field) < 0 || view.Word(field) > 255;
    case FieldKind::Quality: return !QualityOfByte(view.Byte(field));
    case FieldKind::Flag: return !FlagChecked(view.Word(field));
    case FieldKind::CatalogueCode:
      return field == FieldId::UniqueNumber && view.Word(field) != 0 &&
             QualityOfByte(view.Byte(FieldId::Quality)) != ItemQuality::Unique;
    default: return false;
  }
}

void CheckUnchangedTrip(const RecordView& view) {
  const std::vector<TripChange> changes = UnchangedTripChanges(view);
  auto change = changes.begin();
  for (const RecordField& field : RecordFields()) {
    if (!view.Has(field.id)) continue;
    const bool named = change != changes.end() && change->field == field.id;
    Require(named == ChangedByTheWindow(view, field.id), "the check names exactly the fields a trip changes");
    if (named) ++change;
  }
  Require(change == changes.end(), "the check names fields in layout order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ItemRecord record{};
  std::memcpy(record.data(), data, std::min(size, record.size()));

  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    ItemRecord bytes = record;
    const RecordView view(bytes, format);
    for (const RecordField& field : RecordFields()) {
      if (!view.Has(field.id)) continue;
      switch (field.size) {
        case 1: CheckByte(view.Byte(field.id)); break;
        case 4: CheckWord(view.Word(field.id)); break;
        default: CheckName(view.NameField(field.id)); break;
      }
      CheckStoredAlone(record, format, field);
    }
    CheckUnchangedTrip(view);
    Require(bytes == record, "reading fields leaves the record as it was");
  }
  return 0;
}
