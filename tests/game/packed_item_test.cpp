// The game's packed item: the 19 bytes an item of either layout packs into, and the record fields
// they give back, each at the packed item's width.

#include <gtest/gtest.h>

#include "game/packed_item.h"

using namespace kelvorn;

namespace {

// Packs records into 19 bytes and unpacks them again, running the same rows through both record
// layouts. RecordOfFields builds a record from a short list of fields over a filler pattern, and
// the first test compares its packed bytes in full. The second test goes the other way and also
// checks that fields outside the packed item keep the filler. The last one checks which fields are
// reported as losing part of their value, and the reason given for each width.
constexpr ItemFormat games[] = {ItemFormat::Itm, ItemFormat::Hif};

struct Field {
  FieldId field;
  std::int32_t value;
};

ItemRecord RecordOfFields(ItemFormat game, std::initializer_list<Field> fields) {
  ItemRecord bytes;
  // A filler other than zero, so a field that a row does not set cannot pass for an empty one.
  bytes.fill(0xA5);
  // The view writes through to bytes, which is why returning bytes carries the values set here.
  RecordView record(bytes, game);
  for (const Field& f : fields) record.SetValue(f.field, f.value);
  return bytes;
}

TEST(PackedItem, PacksTheFieldsTheGameKeepsAtItsWidths) {
  struct Case {
    const char* what;
    // The list refers to values that live as long as the cases array, so a row must not be copied
    // out to outlast it.
    std::initializer_list<Field> fields;
    PackedItem packed;
  };
  // Numbers are stored low byte first and lose what lies above their width. Durability 275 becomes
  // 275 - 256 = 19, MaxCharges 260 becomes 4 and Charges -1 becomes 0xFF. Identified 1 with
  // Quality 2 gives 1 + 2 x 2 = 5. The gold amount 70000 keeps 70000 - 65536 = 4464, or 0x1170,
  // written as 0x70, 0x11.
  const Case cases[] = {
      {"a sword: its gold amount is not packed, every value past its bytes is cut",
       {{FieldId::UniCode, 0x12345678},
        {FieldId::CheckCode, 0x00AB0105},
        {FieldId::TransferCode, 0x10000 + 114},
        {FieldId::Identified, 1},
        {FieldId::Quality, 2},
        {FieldId::Durability, 275},
        {FieldId::MaxDurability, 300},
        {FieldId::Charges, -1},
        {FieldId::MaxCharges, 260},
        {FieldId::UnidPrice, 999}},
       {0x78, 0x56, 0x34, 0x12, 0x05, 0x01, 0x72, 0x00, 5, 19, 44, 0xFF, 4, 0, 0, 0, 0, 0, 0}},
      {"Identified 2 with Quality 0 shares the byte of Quality 1",
       {{FieldId::UniCode, 0},
        {FieldId::CheckCode, 0},
        {FieldId::TransferCode, 114},
        {FieldId::Identified, 2},
        {FieldId::Quality, 0},
        {FieldId::Durability, 0},
        {FieldId::MaxDurability, 0},
        {FieldId::Charges, 0},
        {FieldId::MaxCharges, 0}},
       {0, 0, 0, 0, 0, 0, 114, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"gold keeps two bytes of its amount",
       {{FieldId::UniCode, 3},
        {FieldId::CheckCode, 0x105},
        {FieldId::TransferCode, 0},
        {FieldId::Identified, 0},
        {FieldId::Quality, 0},
        {FieldId::Durability, 0},
        {FieldId::MaxDurability, 0},
        {FieldId::Charges, 0},
        {FieldId::MaxCharges, 0},
        {FieldId::UnidPrice, 70000}},
       {3, 0, 0, 0, 0x05, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x70, 0x11, 0, 0, 0, 0}},
  };
  for (const ItemFormat game : games) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      ItemRecord bytes = RecordOfFields(game, c.fields);
      // Both layouts must give the same bytes, since a row has one expected result for the two
      // games.
      EXPECT_EQ(PackItem(RecordView(bytes, game)), c.packed);
    }
  }
}

TEST(PackedItem, UnpacksIntoTheFieldsAndLeavesTheRest) {
  // The sword carries values in the bytes where gold keeps its amount, to show that they are
  // ignored for an item that is not gold.
  const PackedItem sword{0x78, 0x56, 0x34, 0x12, 0x05, 0x01, 0x72, 0x00, 5, 19, 44, 0xFF, 4, 0x70, 0x11, 1, 2, 3, 4};
  const PackedItem gold{3, 0, 0, 0, 0x05, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x70, 0x11, 0, 0, 0, 0};
  struct Case {
    // A reference, so the packed items must be declared before the rows and outlive them.
    const PackedItem& packed;
    std::initializer_list<Field> fields;
  };
  // Unpacking does not restore what was cut: Charges packed from -1 comes back as 255. UnidPrice
  // and Price of the sword still show the filler, while gold gets 4464 from 0x70, 0x11.
  const Case cases[] = {
      {sword,
       {{FieldId::UniCode, 0x12345678},
        {FieldId::CheckCode, 0x105},
        {FieldId::TransferCode, 114},
        {FieldId::Identified, 1},
        {FieldId::Quality, 2},
        {FieldId::Durability, 19},
        {FieldId::MaxDurability, 44},
        {FieldId::Charges, 255},
        {FieldId::MaxCharges, 4},
        {FieldId::UnidPrice, static_cast<std::int32_t>(0xA5A5A5A5)},
        {FieldId::Price, static_cast<std::int32_t>(0xA5A5A5A5)}}},
      {gold, {{FieldId::TransferCode, 0}, {FieldId::UnidPrice, 4464}, {FieldId::Identified, 0}}},
  };
  for (const ItemFormat game : games) {
    for (const Case& c : cases) {
      ItemRecord bytes;
      bytes.fill(0xA5);
      RecordView record(bytes, game);
      UnpackItem(c.packed, record);
      for (const Field& f : c.fields) EXPECT_EQ(record.Value(f.field), f.value) << FieldOf(f.field).name;
    }
  }
  EXPECT_FALSE(IsEmptySlot(sword));
  // An empty slot has 0xFF in both bytes of the transfer code; the sword has 0x72, 0x00 there.
  EXPECT_TRUE(IsEmptySlot({0, 0, 0, 0, 0, 0, 0xFF, 0xFF}));
}

TEST(PackedItem, NamesTheFieldsItCutsAndWhy) {
  // UniCode -7 keeps its four bytes and Durability 255 just fits in one, so neither is reported.
  // Identified 2 with Quality 0 packs to 2, which reads back as 0 and 1, so both fields count as
  // cut. UnidPrice 70000 is left out because this item is not gold.
  ItemRecord bytes = RecordOfFields(ItemFormat::Hif, {{FieldId::UniCode, -7},
                                                      {FieldId::CheckCode, 0x10105},
                                                      {FieldId::TransferCode, 114},
                                                      {FieldId::Identified, 2},
                                                      {FieldId::Quality, 0},
                                                      {FieldId::Durability, 255},
                                                      {FieldId::MaxDurability, 275},
                                                      {FieldId::Charges, 0},
                                                      {FieldId::MaxCharges, 0},
                                                      {FieldId::UnidPrice, 70000}});
  EXPECT_EQ(FieldsCutByPacking(RecordView(bytes, ItemFormat::Hif)),
            (std::vector<FieldId>{FieldId::CheckCode, FieldId::Identified, FieldId::Quality, FieldId::MaxDurability}));
  EXPECT_EQ(PackedWidthReason(FieldId::MaxDurability), "the game keeps one byte");
  EXPECT_EQ(PackedWidthReason(FieldId::TransferCode), "the game keeps two bytes");
  EXPECT_EQ(PackedWidthReason(FieldId::Quality), "the game keeps Identified + 2 x Quality in one byte");
  EXPECT_EQ(PackedWidthReason(FieldId::UniCode), std::nullopt);
  // No reason does not mean that the value survives: UniCode is kept whole, whereas Price is not
  // packed at all.
  EXPECT_EQ(PackedWidthReason(FieldId::Price), std::nullopt);
}

}  // namespace
