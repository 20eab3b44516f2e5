#include <gtest/gtest.h>

#include <tuple>

#include "items/encodings.h"
#include "items/item_files.h"
#include "items/record_conversion.h"
#include "items/slot_table.h"

using namespace kelvorn;

namespace {

// Each "Unknown values" box keeps its value in the other layout: widened without sign into a word,
// cut to its low 8 bits into a byte. Every other shared field goes to itself.
TEST(RecordConversion, EachBoxKeepsItsValueAndEveryOtherFieldGoesToItself) {
  for (const auto& [source, target] :
       {std::pair{ItemFormat::Itm, ItemFormat::Hif}, std::pair{ItemFormat::Hif, ItemFormat::Itm}}) {
    ItemRecord fromBytes{};
    RecordView from(fromBytes, source);
    for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
      from.SetValue(SlotTable[slot].In(source), static_cast<std::int32_t>(0x1200 + 0x80 + slot));
    }
    from.SetNameField(FieldId::Name, StoreName("Ring of the Zodiac"));
    from.SetWord(FieldId::Mana, static_cast<std::int32_t>(0xFF000040));  // four bytes, as they are
    from.SetValue(FieldId::ItemType, 3);
    ItemRecord toBytes{};
    toBytes.fill(0x55);
    RecordView to(toBytes, target);
    ConvertRecord(from, to);

    for (std::size_t slot = 0; slot < SlotTable.size(); ++slot) {
      const FieldId field = SlotTable[slot].In(target);
      const auto sourceValue = from.Value(SlotTable[slot].In(source));
      const std::int32_t expected = FieldOf(field).size == 1 ? (sourceValue & 0xFF) : sourceValue;
      EXPECT_EQ(to.Value(field), expected) << "slot " << slot + 1 << ", " << FieldOf(field).name;
    }
    EXPECT_EQ(ReadName(to.NameField(FieldId::Name)), "Ring of the Zodiac");
    EXPECT_EQ(to.Word(FieldId::Mana), static_cast<std::int32_t>(0xFF000040));
    EXPECT_EQ(to.Value(FieldId::ItemType), 3);
    EXPECT_EQ(to.Value(FieldId::Graphic), 0);  // copied from the source, not left as it was
  }
}

TEST(FileNamesForAnotherFormat, ReplaceTheLastThreeCharacters) {
  const std::tuple<const char*, ItemFormat, const char*> cases[] = {
      {"C:\\items\\ring.itm", ItemFormat::Hif, "C:\\items\\ring.Hif"},
      {"/items/x.hif", ItemFormat::Itm, "/items/x.Itm"},
      {"abc", ItemFormat::Hif, "Hif"},
      {"ab", ItemFormat::Hif, "abHif"},
      {"", ItemFormat::Itm, "Itm"},
  };
  for (const auto& [name, format, renamed] : cases) EXPECT_EQ(RenamedForFormat(name, format), renamed) << name;
}

}  // namespace
