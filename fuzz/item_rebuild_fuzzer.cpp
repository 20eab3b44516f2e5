// Any 400 bytes read as an item in both layouts are rebuilt, or said not to be, without a throw and
// the same way every time; its changes are exactly the fields whose bytes differ, and a rebuilt item
// rebuilds to itself where its CheckCode came back as it was (a CheckCode the game rewrites, to 0
// say, makes it another kind of item the next time).

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "game/item_rebuild.h"

using namespace kelvorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ItemRecord record{};
  std::memcpy(record.data(), data, std::min(size, record.size()));

  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    for (const Players players : {Players::Multi, Players::Single}) {
      ItemRecord bytes = record;
      const RecordView view(bytes, format);
      const RebuiltItem rebuilt = RebuildItem(view, players);
      Require(bytes == record, "a rebuild leaves the record as it was");
      const RebuiltItem again = RebuildItem(view, players);
      Require(again.rebuilt == rebuilt.rebuilt && again.bytes == rebuilt.bytes &&
                  again.notRebuiltReason == rebuilt.notRebuiltReason,
              "a rebuild gives the same every time");
      if (!rebuilt.rebuilt) {
        Require(!rebuilt.notRebuiltReason.empty() && rebuilt.bytes == record, "an item not rebuilt says why and stays");
        continue;
      }
      std::size_t changedFields = 0;
      ItemRecord after = rebuilt.bytes;
      const RecordView afterView(after, format);
      for (const RecordField& field : RecordFields()) {
        if (!view.Has(field.id)) continue;
        const std::size_t offset = *OffsetOf(field.id, format);
        changedFields +=
            std::equal(bytes.begin() + offset, bytes.begin() + offset + field.size, after.begin() + offset) ? 0 : 1;
      }
      Require(RebuildChanges(view, rebuilt).size() == changedFields, "the changes are the fields that differ");
      if (afterView.Word(FieldId::CheckCode) != view.Word(FieldId::CheckCode)) continue;
      const RebuiltItem twice = RebuildItem(afterView, players);
      Require(twice.rebuilt && twice.bytes == rebuilt.bytes, "a rebuilt item rebuilds to itself");
    }
  }
  return 0;
}
