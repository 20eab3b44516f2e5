#pragma once
// One change per reason that an item would not come back unchanged from the main window, each made
// to a field of an item that otherwise would: the core's check, the window's own round trip and the
// command line's check are all held to this table.

#include <functional>
#include <vector>

#include "items/encodings.h"
#include "items/item_record.h"
#include "items/unchanged_trip.h"

namespace kelvorn {

struct TripMutation {
  FieldId field;
  TripChangeReason reason;
  std::function<void(RecordView&)> apply;
};

inline std::vector<TripMutation> TripMutations() {
  return {
      {FieldId::Name, TripChangeReason::BytesAfterNameEnd,
       [](RecordView& record) {
         NameBytes name = StoreName("Ring");
         name[40] = 'x';
         record.SetNameField(FieldId::Name, name);
       }},
      {FieldId::IdentifiedName, TripChangeReason::NameWithoutEnd,
       [](RecordView& record) {
         NameBytes name;
         name.fill('A');
         record.SetNameField(FieldId::IdentifiedName, name);
       }},
      {FieldId::Mana, TripChangeReason::FixedNotWholeUnits,
       [](RecordView& record) { record.SetWord(FieldId::Mana, 5 * 64 + 1); }},
      {FieldId::Life, TripChangeReason::FixedNotWholeUnits,
       [](RecordView& record) { record.SetWord(FieldId::Life, 1024 * 64); }},
      {FieldId::SpellLevel, TripChangeReason::SpellLevelOutsideByte,
       [](RecordView& record) { record.SetWord(FieldId::SpellLevel, 256); }},
      // Without a unique number, so that the quality is the only field whatever the buttons showed
      // before.
      {FieldId::Quality, TripChangeReason::QualityNotShown,
       [](RecordView& record) {
         record.SetByte(FieldId::Quality, 3);
         record.SetWord(FieldId::UniqueNumber, 0);
       }},
      {FieldId::UseAllowed, TripChangeReason::FlagNotShown,
       [](RecordView& record) { record.SetWord(FieldId::UseAllowed, 2); }},
      {FieldId::UniqueNumber, TripChangeReason::UniqueNumberNotUnique,
       [](RecordView& record) {
         record.SetByte(FieldId::Quality, static_cast<std::uint8_t>(ItemQuality::Magic));
         record.SetWord(FieldId::UniqueNumber, 0x12);
       }},
  };
}

}  // namespace kelvorn
