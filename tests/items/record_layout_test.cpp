/*
 * Checks where the fields lie in the two 400-byte layouts and how RecordView reads and writes
 * them. The table from RecordFields gives each field an offset for HIF, for ITM or for both, and
 * OffsetOf has no value where the layout lacks the field. The first tests check the table itself,
 * the later ones go through a view on real bytes. The last looks at the records an ItemDocument
 * starts with.
 */
#include <gtest/gtest.h>

#include <set>

#include "items/item_document.h"
#include "items/item_record.h"

using namespace kelvorn;

namespace {

// Every byte of a layout belongs to exactly one field.
TEST(RecordLayout, EveryByteBelongsToExactlyOneField) {
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    std::vector<int> owners(RecordSize, 0);
    for (const RecordField& field : RecordFields()) {
      const auto offset = OffsetOf(field.id, format);
      if (!offset) continue;
      for (std::size_t i = 0; i < field.size; ++i) {
        // Must stop the test here, because the next line would otherwise write past the end of the
        // counters.
        ASSERT_LT(*offset + i, RecordSize) << field.name;
        ++owners[*offset + i];
      }
    }
    // A count of 0 is a gap in the layout and a count above 1 is an overlap.
    for (std::size_t at = 0; at < RecordSize; ++at) EXPECT_EQ(owners[at], 1) << "byte " << at;
  }
}

TEST(RecordLayout, ItmLiesFourBytesFurtherFromOffset28) {
  for (const RecordField& field : RecordFields()) {
    if (!field.hifOffset || !field.itmOffset) continue;
    // A HIF field at 28 lies at 32 in the ITM, while one below 28 keeps its offset.
    const std::size_t shift = *field.hifOffset < 28 ? 0 : 4;
    EXPECT_EQ(*field.itmOffset, *field.hifOffset + shift) << field.name;
  }
  EXPECT_FALSE(OffsetOf(FieldId::ItmOnly28, ItemFormat::Hif));
  EXPECT_EQ(OffsetOf(FieldId::ItmOnly28, ItemFormat::Itm), 28u);
  EXPECT_EQ(OffsetOf(FieldId::HifOnly396, ItemFormat::Hif), 396u);
  EXPECT_FALSE(OffsetOf(FieldId::HifOnly396, ItemFormat::Itm));
}

// Distinct values in every field read back unchanged, so no two fields share a byte.
TEST(RecordLayout, DistinctValuesInEveryFieldReadBack) {
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    ItemRecord bytes{};
    RecordView record(bytes, format);
    // Values count up from 1. A one-byte field keeps only the low 8 bits, so the count must not
    // pass 255 there.
    int next = 1;
    for (const RecordField& field : RecordFields()) {
      if (!record.Has(field.id)) continue;
      if (field.size == NameSize) {
        NameBytes name{};
        name.fill(static_cast<std::uint8_t>(next++));
        record.SetNameField(field.id, name);
      } else {
        record.SetValue(field.id, next++);
      }
    }
    // All fields are written before the first is read, so an overlap would have spoilt an earlier
    // value. The count restarts and the fields come in the same order, which gives the expected
    // values again.
    next = 1;
    for (const RecordField& field : RecordFields()) {
      if (!record.Has(field.id)) continue;
      if (field.size == NameSize) {
        EXPECT_EQ(record.NameField(field.id)[63], next++) << field.name;
      } else {
        EXPECT_EQ(record.Value(field.id), next++) << field.name;
      }
    }
  }
}

TEST(RecordLayout, WordsAreSignedLittleEndianAndBytesKeepTheirLow8Bits) {
  ItemRecord bytes{};
  RecordView record(bytes, ItemFormat::Hif);
  // -5 * 64 is -320, or FFFFFEC0 in hexadecimal, stored with the low byte C0 first.
  record.SetWord(FieldId::Mana, -5 * 64);
  EXPECT_EQ((std::vector<int>{bytes[312], bytes[313], bytes[314], bytes[315]}),
            (std::vector<int>{0xC0, 0xFE, 0xFF, 0xFF}));
  EXPECT_EQ(record.Word(FieldId::Mana), -320);

  record.SetValue(FieldId::StrRequired, 300);
  EXPECT_EQ(record.Value(FieldId::StrRequired), 44);
  // -1 keeps its low 8 bits, FF, which reads back as 255 because byte fields have no sign.
  record.SetValue(FieldId::StrRequired, -1);
  EXPECT_EQ(bytes[380], 0xFF);

  // A HIF field at 28 is the ITM field at 32.
  ItemRecord itm{};
  itm[32] = 0x2A;
  EXPECT_EQ(RecordView(itm, ItemFormat::Itm).Word(FieldId::UniCode), 0x2A);
  bytes[28] = 0x2A;
  EXPECT_EQ(record.Word(FieldId::UniCode), 0x2A);
}

TEST(RecordLayout, FieldsOutsideTheLayoutAreRefused) {
  ItemRecord bytes{};
  // Word and Byte refuse a field the layout lacks, and Byte also refuses Mana, which is a word.
  // For no format the view itself cannot be made.
  EXPECT_THROW(RecordView(bytes, ItemFormat::Hif).Word(FieldId::ItmOnly28), std::logic_error);
  EXPECT_THROW(RecordView(bytes, ItemFormat::Itm).Word(FieldId::HifOnly396), std::logic_error);
  EXPECT_THROW(RecordView(bytes, ItemFormat::Itm).Byte(FieldId::Mana), std::logic_error);
  EXPECT_THROW(RecordView(bytes, ItemFormat::None), std::logic_error);
}

TEST(RecordLayout, TheProgramsRecordsStartZero) {
  const ItemDocument document;
  EXPECT_EQ(document.Record(ItemFormat::Hif), ItemRecord{});
  EXPECT_EQ(document.Record(ItemFormat::Itm), ItemRecord{});
  // The addresses are compared, not the contents: Current is a view on the document's own ITM
  // record and not on a copy.
  EXPECT_EQ(&document.Current().Bytes(), &document.Record(ItemFormat::Itm));
  EXPECT_THROW(document.Record(ItemFormat::None), std::logic_error);
}

}  // namespace
