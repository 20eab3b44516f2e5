#include "items/unchanged_trip.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "items/encodings.h"
#include "items/field_bytes.h"
#include "items/field_editing.h"
#include "items/field_texts.h"
#include "items/kinds/kind_codec.h"

namespace kelvorn {

namespace {

TripChangeReason ReasonOfKind(const RecordView& record, FieldId field) {
  if (const auto reason = CodecOf(FieldOf(field).kind).tripChange(record, field)) return *reason;
  throw std::logic_error("the text of " + std::string(FieldOf(field).name) + " stored other bytes");
}

}  // namespace

std::vector<TripChange> UnchangedTripChanges(const RecordView& record) {
  ItemRecord savedBytes = record.Bytes();
  RecordView saved(savedBytes, record.Format());
  const std::optional<ItemQuality> quality = QualityOfByte(record.Byte(FieldId::Quality));
  std::vector<TripChange> changes;
  for (const RecordField& field : RecordFields()) {
    if (!record.Has(field.id)) continue;
    // A box that shows None holds the None entry, which begins with its code's digits, so the save
    // stores what those digits store, and no catalogue is needed to tell what it writes.
    const bool shownAsNone = ShownAsNone(field.id, quality);
    const std::optional<std::string> text = shownAsNone ? HexCodeText(NoneCode) : ShownText(record, field.id);
    if (text) {
      StoreText(saved, field.id, *text);
      if (SameField(saved, record, field.id)) continue;
    }
    changes.push_back(
        {field.id, shownAsNone ? TripChangeReason::UniqueNumberNotUnique : ReasonOfKind(record, field.id)});
  }
  return changes;
}

}  // namespace kelvorn
