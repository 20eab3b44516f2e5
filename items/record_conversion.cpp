/*
 * Shared fields go across under their own id, but the fields in SlotTable go by box, because one
 * id can stand in different boxes.
 */
#include "items/record_conversion.h"

#include <algorithm>

#include "items/slot_table.h"

namespace kelvorn {

namespace {

bool ShownInASlot(FieldId field) {
  return std::any_of(SlotTable.begin(), SlotTable.end(),
                     [field](const UnknownSlot& slot) { return slot.hif == field || slot.itm == field; });
}

}  // namespace

void ConvertRecord(const RecordView& from, RecordView& to) {
  for (const RecordField& field : RecordFields()) {
    if (!from.Has(field.id) || !to.Has(field.id) || ShownInASlot(field.id)) continue;
    if (field.size == NameSize) {
      to.SetNameField(field.id, from.NameField(field.id));
    } else {
      to.SetValue(field.id, from.Value(field.id));
    }
  }
  // Going from Hif to Itm, slot 20 carries Unknown356 into Unknown249, while Hif's own Unknown249
  // goes to slot 25's Unknown255.
  for (const UnknownSlot& slot : SlotTable) {
    to.SetValue(slot.In(to.Format()), from.Value(slot.In(from.Format())));
  }
}

}  // namespace kelvorn
