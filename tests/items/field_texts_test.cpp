/*
 * Checks the two directions between a field's bytes and its text. StoreText parses a text into the
 * record or throws with a message for the user, and ShownText gives the text for the stored value,
 * or none if no control can show it. The cases run against a RecordView over plain bytes, mostly
 * in both layouts, because the same field can lie at another offset in each. The last test joins
 * both directions: showing a value and storing that text must give the same bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "items/encodings.h"
#include "items/field_editing.h"
#include "items/field_texts.h"
#include "items/slot_table.h"
#include "support/error_text.h"
#include "support/field_text_cases.h"

using namespace kelvorn;

namespace {

// The offset is dereferenced unchecked, so the field must exist in the given layout. The bytes
// come back as a string to be compared directly with the expected bytes of a case.
std::string FieldBytes(const ItemRecord& bytes, FieldId field, ItemFormat format) {
  const std::size_t at = *OffsetOf(field, format);
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + FieldOf(field).size));
}

// The raw fields are exactly those of the "Unknown values" boxes, in each layout.
TEST(FieldKinds, RawFieldsAreTheFieldsOfTheUnknownValuesBoxes) {
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    for (const RecordField& field : RecordFields()) {
      if (!OffsetOf(field.id, format)) continue;
      const bool inASlot = std::any_of(SlotTable.begin(), SlotTable.end(),
                                       [&](const UnknownSlot& slot) { return slot.In(format) == field.id; });
      // Comparing the two truths checks both directions: a raw field without a box fails, and so
      // does a box whose field is of another kind.
      EXPECT_EQ(inASlot, field.kind == FieldKind::Raw) << field.name;
    }
  }
}

TEST(FieldTexts, EachTextStoresItsBytesOrFailsWithItsMessage) {
  for (const FieldTextCase& c : FieldTextCases()) {
    for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
      ItemRecord bytes{};
      // A filling other than zero makes a store visible even when the expected bytes are zero.
      bytes.fill(0xAA);
      const ItemRecord before = bytes;
      RecordView record(bytes, format);
      // The text passes through EditText first, as a box would hold it, so capitals are already
      // made when StoreText parses it. An error from either call ends up in the string.
      const std::string error = ErrorOf([&] { StoreText(record, c.field, EditText(c.field, c.text).text); });
      if (c.error.empty()) {
        EXPECT_EQ(error, "(no error)") << FieldOf(c.field).name << " '" << c.text << "'";
        EXPECT_EQ(FieldBytes(bytes, c.field, format), c.bytes) << FieldOf(c.field).name << " '" << c.text << "'";
      } else {
        EXPECT_EQ(error, c.error) << FieldOf(c.field).name;
        EXPECT_EQ(bytes, before) << FieldOf(c.field).name << ": a refused text changes nothing";
      }
    }
  }
}

// These texts go straight to StoreText without EditText, so it meets spellings that the edited
// path would have changed or that a control does not offer.
TEST(FieldTexts, TextsNoBoxOfTheWindowHolds) {
  ItemRecord bytes{};
  RecordView record(bytes, ItemFormat::Hif);
  EXPECT_EQ(ErrorOf([&] { StoreText(record, FieldId::Quality, "Rare"); }),
            "'Rare' is not one of Normal, Magic, Unique");
  // A number outside the choices and a text that is no number fail with different messages.
  EXPECT_EQ(ErrorOf([&] { StoreText(record, FieldId::Identified, "2"); }), "'2' is not one of 0, 1");
  EXPECT_EQ(ErrorOf([&] { StoreText(record, FieldId::Identified, "yes"); }), "'yes' is not a valid integer value");
  StoreText(record, FieldId::Quality, "unique");  // a name in any case
  EXPECT_EQ(record.Byte(FieldId::Quality), 2);
  StoreText(record, FieldId::Unknown219, "300");
  EXPECT_EQ(record.Byte(FieldId::Unknown219), 44);
  // The first digit gives 16 and the lower-case one takes 1 away, hence 15 and not 31.
  StoreText(record, FieldId::TransferCode, "1f");  // a lower-case digit counts -1
  EXPECT_EQ(record.Word(FieldId::TransferCode), 15);
}

TEST(FieldTexts, ShownTexts) {
  ItemRecord bytes{};
  RecordView record(bytes, ItemFormat::Itm);
  // As a signed word this is -320, and -320 / 64 is the -5 expected below.
  record.SetWord(FieldId::Mana, static_cast<std::int32_t>(0xFFFFFEC0));
  record.SetWord(FieldId::SpellLevel, 200);
  record.SetWord(FieldId::TransferCode, 0x1F);
  // A code that two hexadecimal digits cannot spell is shown in full with a dollar sign.
  record.SetWord(FieldId::ItemType, -1);
  record.SetByte(FieldId::Prefix, 10);
  // Written as a difference because 2147483648 does not fit an int, so the lowest value cannot be
  // a plain negated literal.
  record.SetWord(FieldId::Price, -2147483647 - 1);
  record.SetNameField(FieldId::Name, StoreName("Ring"));
  record.SetByte(FieldId::Quality, 1);
  record.SetWord(FieldId::UseAllowed, 1);
  const std::pair<FieldId, std::optional<std::string>> cases[] = {
      {FieldId::Mana, "-5"},         {FieldId::SpellLevel, "-56"},
      {FieldId::TransferCode, "1F"}, {FieldId::ItemType, "$FFFFFFFF"},
      {FieldId::Prefix, "0A"},       {FieldId::Price, "-2147483648"},
      {FieldId::Name, "Ring"},       {FieldId::Quality, "Magic"},
      {FieldId::UseAllowed, "1"},    {FieldId::Identified, "0"},
      {FieldId::ItmOnly28, "0"},
  };
  for (const auto& [field, text] : cases) EXPECT_EQ(ShownText(record, field), text) << FieldOf(field).name;

  // What no control can show gives no text, so the control keeps what it showed.
  record.SetByte(FieldId::Quality, 3);
  // Quality has names for 0 to 2 and Identified takes 0 or 1, so both values lie just past the
  // end.
  record.SetWord(FieldId::Identified, 2);
  EXPECT_EQ(ShownText(record, FieldId::Quality), std::nullopt);
  EXPECT_EQ(ShownText(record, FieldId::Identified), std::nullopt);
}

// Every field of both layouts: a value the editor can show comes back unchanged when its text is
// stored again.
TEST(FieldTexts, ShowingThenStoringKeepsEveryFieldOfBothLayouts) {
  // The fixed seed gives the same records on each run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(7);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    for (int round = 0; round < 200; ++round) {
      ItemRecord bytes;
      for (auto& byte : bytes) byte = static_cast<std::uint8_t>(between(0, 255));
      RecordView record(bytes, format);
      // Random bytes would not in general be a name that StoreName could have produced, so both
      // names are replaced by stored ones.
      record.SetNameField(FieldId::Name, StoreName(std::string(static_cast<std::size_t>(between(0, 63)), 'n')));
      record.SetNameField(FieldId::IdentifiedName, StoreName("Identified"));
      record.SetByte(FieldId::Quality, static_cast<std::uint8_t>(between(0, 2)));
      record.SetWord(FieldId::Identified, between(0, 1));
      record.SetWord(FieldId::UseAllowed, between(0, 1));
      // Amounts are kept in 64ths but shown whole, so only multiples of 64 can return unchanged.
      // The range is the one that shows without wrapping, -1024 to 1023.
      record.SetWord(FieldId::Mana, 64 * between(-1024, 1023));
      record.SetWord(FieldId::Life, 64 * between(-1024, 1023));
      record.SetWord(FieldId::SpellLevel, between(0, 255));
      for (const RecordField& field : RecordFields()) {
        // These kinds are limited to what two hexadecimal digits can spell. SetValue suits fields
        // of either width.
        if (field.kind == FieldKind::CatalogueCode || field.kind == FieldKind::TransferCode) {
          record.SetValue(field.id, between(0, 255));
        }
      }
      for (const RecordField& field : RecordFields()) {
        if (!record.Has(field.id)) continue;
        // The store goes into a copy, so the whole record can be compared and a write into another
        // field fails as well.
        ItemRecord copy = bytes;
        RecordView stored(copy, format);
        const auto text = ShownText(record, field.id);
        // Without a text there is nothing to store, and the lines below dereference it.
        ASSERT_TRUE(text) << field.name;
        StoreText(stored, field.id, *text);
        ASSERT_EQ(copy, bytes) << field.name << " shown as '" << *text << "'";
      }
    }
  }
}

}  // namespace
