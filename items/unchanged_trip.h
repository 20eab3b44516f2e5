#pragma once
// Would an item come back byte for byte from the main window, loaded and saved with nothing changed?
// Each field is shown as the load shows it and stored again as the save stores it; the fields whose
// bytes would change are named, each with the reason.

#include <cstdint>
#include <vector>

#include "items/item_record.h"

namespace kelvorn {

enum class TripChangeReason : std::uint8_t {
  BytesAfterNameEnd,      // a name with bytes after its first zero byte, which the save zeroes
  NameWithoutEnd,         // a name of 64 bytes none of which is zero: the save keeps 63
  FixedNotWholeUnits,     // mana or life not a whole multiple of 64 within -1024 * 64..1023 * 64
  SpellLevelOutsideByte,  // a spell level outside 0..255
  QualityNotShown,        // a quality byte outside 0..2: the buttons keep what they showed before
  FlagNotShown,           // a flag word other than 0 or 1: the check box keeps what it showed before
  UniqueNumberNotUnique,  // a unique number on an item that is not unique
};

struct TripChange {
  FieldId field;
  TripChangeReason reason;
};

// The fields of the record's layout that an unchanged trip through the main window would change, in
// layout order; empty when the window would write the record back as it is.
std::vector<TripChange> UnchangedTripChanges(const RecordView& record);

}  // namespace kelvorn
