#include "items/unchanged_trip.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "items/encodings.h"
#include "items/field_texts.h"

namespace kelvorn {

namespace {

bool IsUnique(const RecordView& record) {
  return QualityOfByte(record.Byte(FieldId::Quality)) == ItemQuality::Unique;
}

// What the main window holds for the field after loading the record; none where its control keeps
// whatever it showed before.
std::optional<std::string> WindowText(const RecordView& record, FieldId field) {
  // The window's own rule, kept in the window and mirrored here: an item that is not unique shows
  // "00 - None" in the unique item box whatever its number, so its save writes the code of None.
  // A catalogue entry begins with its code's digits, so storing the entry stores what the code's
  // own digits (ShownText) store, and no catalogue is needed to tell what the save writes.
  if (field == FieldId::UniqueNumber && !IsUnique(record)) return HexCodeText(0);
  return ShownText(record, field);
}

bool SameBytes(const RecordView& a, const RecordView& b, FieldId field) {
  const auto at = static_cast<std::ptrdiff_t>(*OffsetOf(field, a.Format()));
  const auto size = static_cast<std::ptrdiff_t>(FieldOf(field).size);
  return std::equal(a.Bytes().begin() + at, a.Bytes().begin() + at + size, b.Bytes().begin() + at);
}

TripChangeReason ReasonFor(const RecordView& record, FieldId field) {
  switch (FieldOf(field).kind) {
    case FieldKind::Name: {
      const NameBytes name = record.NameField(field);
      return std::find(name.begin(), name.end(), 0) == name.end() ? TripChangeReason::NameWithoutEnd
                                                                   : TripChangeReason::BytesAfterNameEnd;
    }
    case FieldKind::Fixed:
      return TripChangeReason::FixedNotWholeUnits;
    case FieldKind::SpellLevel:
      return TripChangeReason::SpellLevelOutsideByte;
    case FieldKind::Quality:
      return TripChangeReason::QualityNotShown;
    case FieldKind::Flag:
      return TripChangeReason::FlagNotShown;
    case FieldKind::CatalogueCode:
      if (field == FieldId::UniqueNumber) return TripChangeReason::UniqueNumberNotUnique;
      break;
    case FieldKind::Number:
    case FieldKind::TransferCode:
    case FieldKind::Raw:
      break;
  }
  // Every number and code, in the "$" form beyond 0..255, is shown whole and stored back as it was.
  throw std::logic_error("the text of " + std::string(FieldOf(field).name) + " stored other bytes");
}

}  // namespace

std::vector<TripChange> UnchangedTripChanges(const RecordView& record) {
  ItemRecord savedBytes = record.Bytes();
  RecordView saved(savedBytes, record.Format());
  std::vector<TripChange> changes;
  for (const RecordField& field : RecordFields()) {
    if (!record.Has(field.id)) continue;
    const std::optional<std::string> text = WindowText(record, field.id);
    if (text) {
      StoreText(saved, field.id, *text);
      if (SameBytes(saved, record, field.id)) continue;
    }
    changes.push_back({field.id, ReasonFor(record, field.id)});
  }
  return changes;
}

}  // namespace kelvorn
