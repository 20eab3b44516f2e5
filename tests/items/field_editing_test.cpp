/*
 * Checks the path a typed or pasted text takes into an item field. EditText turns UTF-8 into the
 * text the field's box can hold and lists the adjustments made on the way. StoreNoteOf tells, for
 * such a text, whether the stored value would show as something else and by which rule.
 * StoreGivenText does the store on a record and hands back the note for it. A text that is no
 * valid value throws UserError and leaves the record as it was.
 */
#include <gtest/gtest.h>

#include "items/field_editing.h"
#include "items/user_errors.h"

using namespace kelvorn;

namespace {

using A = TextAdjustment;

TEST(FieldEditing, AGivenTextBecomesWhatTheFieldsBoxHoldsAndSaysWhatChanged) {
  struct Case {
    FieldId field;
    std::string utf8;
    std::string text;
    std::vector<TextAdjustment> adjustments;
  };
  // What a character turns into depends on the field: U+0151 is the single byte F5 in Prefix but a
  // question mark in TransferCode. The adjustments are compared as a whole list, so an unexpected
  // extra one fails too.
  const Case cases[] = {
      {FieldId::TransferCode, "1f", "1F", {A::Capitalised}},
      {FieldId::TransferCode, "$1F", "$1F", {}},
      {FieldId::CheckCode, "\u00E9\u0131", "\xC9I", {A::Capitalised}},  // dotless i: its capital is ASCII
      {FieldId::Price, "ff", "ff", {}},                                 // no capitals here
      {FieldId::Name, std::string(70, 'x'), std::string(NameLength, 'x'), {A::Shortened}},
      // Only the characters kept count, so a character cut off is no unheld one.
      {FieldId::Name, std::string(NameLength, 'x') + "\u6F22", std::string(NameLength, 'x'), {A::Shortened}},
      {FieldId::Name,
       "\u00C9p\u00E9e \u6F22",
       "\xC9p\xE9"
       "e ?",
       {A::UnheldAsQuestionMarks}},
      {FieldId::Name, "a\xC3", "a?", {A::UnheldAsQuestionMarks}},  // not UTF-8
      {FieldId::Prefix, "\u0151", "\xF5", {}},                     // East European
      {FieldId::Suffix, "\u00F5", "?", {A::UnheldAsQuestionMarks}},
      {FieldId::TransferCode, "\u0151", "?", {A::UnheldAsQuestionMarks}},  // no capital in Western1252
  };
  for (const Case& c : cases) {
    const EditedText edited = EditText(c.field, c.utf8);
    EXPECT_EQ(edited.text, c.text) << FieldOf(c.field).name << " '" << c.utf8 << "'";
    EXPECT_EQ(edited.adjustments, c.adjustments) << FieldOf(c.field).name << " '" << c.utf8 << "'";
  }
}

TEST(FieldEditing, ATextThatShowsOtherwiseOnceStoredIsToldWithItsRule) {
  struct Case {
    FieldId field;
    std::string text;
    std::optional<std::string> shown;  // none: it shows what it says
    StoreRule rule;
  };
  // The rules in numbers: 300 is 256 + 44, so a byte keeps 44; Mana 2000 comes back 1024 lower as
  // 976; SpellLevel 200 shows as 200 - 256 = -56. ItemType "1" gives 0F because the missing second
  // digit counts -1, and 16 - 1 is 15. Another spelling of the same value, such as " +17", is not
  // a difference.
  const Case cases[] = {
      {FieldId::StrRequired, "300", "44", StoreRule::LowEightBits},
      {FieldId::MagRequired, "-1", "255", StoreRule::LowEightBits},
      {FieldId::Prefix, "$1FF", "FF", StoreRule::LowEightBits},
      {FieldId::ItemType, "1", "0F", StoreRule::FirstTwoCharacters},
      {FieldId::AddDamageKind, "1f - x", "0F", StoreRule::FirstTwoCharacters},
      {FieldId::Mana, "2000", "976", StoreRule::WholeAmounts},
      {FieldId::SpellLevel, "-200", "56", StoreRule::SpellLevelRange},
      {FieldId::SpellLevel, "200", "-56", StoreRule::SpellLevelRange},
      {FieldId::MinDamage, " +17", std::nullopt, {}},
      {FieldId::Price, "$FFFFFFFF", std::nullopt, {}},
      {FieldId::Graphic, "45 - Short sword", std::nullopt, {}},
      {FieldId::TransferCode, "$100", std::nullopt, {}},
      {FieldId::Graphic, "", std::nullopt, {}},  // None, as an empty box stores it
      {FieldId::Life, "-1024", std::nullopt, {}},
      {FieldId::SpellLevel, "-130", std::nullopt, {}},
      {FieldId::Quality, "magic", std::nullopt, {}},
      {FieldId::Name, "Short Sword", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const auto note = StoreNoteOf(c.field, c.text);
    // Only a note that carries a rule means the text shows otherwise; a note without one counts
    // like no note here.
    const bool otherwise = note && note->rule;
    // ASSERT rather than EXPECT, since the lines below read the note and the expected text, which
    // must both be there.
    ASSERT_EQ(otherwise, c.shown.has_value()) << FieldOf(c.field).name << " '" << c.text << "'";
    if (!otherwise) continue;
    EXPECT_EQ(note->shown, *c.shown) << FieldOf(c.field).name << " '" << c.text << "'";
    EXPECT_EQ(note->rule, c.rule) << FieldOf(c.field).name << " '" << c.text << "'";
  }
  EXPECT_THROW(StoreNoteOf(FieldId::Armor, "many"), UserError);
}

TEST(FieldEditing, AGivenTextIsStoredIntoTheRecordWithTheNoteOfThatStore) {
  ItemRecord bytes{};
  RecordView record(bytes, ItemFormat::Hif);
  record.SetValue(FieldId::Price, 100);
  const auto note = StoreGivenText(record, FieldId::StrRequired, "300");
  EXPECT_EQ(record.Value(FieldId::StrRequired), 44);
  // The neighbouring value shows that the store wrote to its own field only.
  EXPECT_EQ(record.Value(FieldId::Price), 100);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->shown, "44");
  EXPECT_EQ(note->rule, StoreRule::LowEightBits);

  // A box that cut a paste in the middle holds, stores and shows its own text, which the note tells.
  const std::string pasted = std::string(30, 'a') + "bbbbbb" + std::string(30, 'a');
  // The paste has 66 characters and the box holds 63, here with three b's lost from the middle.
  // Cutting the end instead would keep all six b's, so the result proves that the held text was
  // stored.
  const std::string held = std::string(30, 'a') + "bbb" + std::string(30, 'a');
  const auto cut = StoreGivenText(record, FieldId::Name, pasted, held);
  EXPECT_EQ(ShownText(record, FieldId::Name), held);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->shown, held);
  EXPECT_EQ(cut->adjustments, std::vector<TextAdjustment>{TextAdjustment::Shortened});

  const ItemRecord before = bytes;
  EXPECT_THROW(StoreGivenText(record, FieldId::Armor, "many"), UserError);
  // The whole record is compared, so a partly done store before the throw would be noticed.
  EXPECT_EQ(bytes, before);
}

}  // namespace
