// The notes: each surprise of the game from a record that has it, and none from plain items.

#include <gtest/gtest.h>

#include <functional>

#include "test_item.h"

using namespace kelvorn;

namespace {

using F = FieldId;
using Fields = std::vector<FieldId>;

TestItem Sword(ItemFormat format, std::int32_t quality) {
  TestItem sword = Identified(format, quality);
  sword.Set({{F::ItemType, 1}, {F::ItemClass, 1}, {F::MinDamage, 2}, {F::MaxDamage, 6}, {F::Durability, 18},
             {F::MaxDurability, 20}, {F::StrRequired, 18}});
  return sword.Named(F::Name, "Short Sword").Named(F::IdentifiedName, "Short Sword of the Bear");
}

TestItem Staff(ItemFormat format) {
  TestItem staff = Sword(format, 1);
  staff.Set({{F::ItemType, 10}, {F::MagicStuff, 0x17}, {F::Charges, 5}, {F::MaxCharges, 10}});
  return staff;
}

TestItem Potion(ItemFormat format) {
  TestItem potion = Identified(format, 0);
  potion.Set({{F::ItemType, 0}, {F::MagicStuff, 0x03}});
  return potion.Named(F::Name, "Potion of Healing").Named(F::IdentifiedName, "Potion of Healing");
}

TestItem MagicRing(ItemFormat format, std::int32_t prefix, FieldValues fields) {
  TestItem ring = Identified(format, 1);
  ring.Set({{F::ItemType, 12}, {F::MagicStuff, 0x19}, {F::Prefix, prefix}}).Set(fields);
  return ring;
}

TestItem RingOfTruth(ItemFormat format) {
  TestItem ring = Identified(format, 2);
  ring.Set({{F::ItemType, 12}, {F::UniqueNumber, 4}, {F::Life, 10 * 64}, {F::DamageFromEnemies, -1},
            {F::ResFire, 10}, {F::ResLightning, 10}, {F::ResMagic, 10}});
  return ring.Named(F::IdentifiedName, "Ring of Truth");
}

TEST(CardNotes, PlainItemsHaveNone) {
  for (const ItemFormat format : bothGames) {
    const std::function<TestItem()> plainItems[] = {
        [&] { return Sword(format, 0); },
        [&] { return Sword(format, 0).Set(F::Identified, 0); },
        [&] { return Sword(format, 1).Set({{F::Prefix, 0x02}, {F::PctDamage, 25}, {F::Suffix, 0x13}, {F::AddStr, 5}}); },
        [&] { return Staff(format).Set({{F::Suffix, 0x42}, {F::Spell, 0x01}}); },
        [&] { return Potion(format); },
        [&] { return Potion(format).Set({{F::ItemType, 11}, {F::UnidPrice, 400}}); },
        [&] { return MagicRing(format, 0x00, {{F::PctToHit, 5}}); },
        [&] { return MagicRing(format, 0x37, {{F::MagicSpec1, 0x40}}).Set(F::Identified, 0); },
        [&] { return RingOfTruth(format); },
        [&] { return RingOfTruth(format).Set(F::Identified, 0); },
    };
    for (const auto& item : plainItems) {
      const ItemCard card = item().Card();
      EXPECT_TRUE(card.notes.empty()) << GameName(format) << ": " << ::testing::PrintToString(NoteTexts(card));
    }
  }
}

struct NoteCase {
  const char* what;
  std::function<TestItem(ItemFormat)> item;
  Fields fields;
  const char* saying;  // part of the note's text
};

TEST(CardNotes, EachSurpriseNamesItsFields) {
  const NoteCase cases[] = {
      {"lines lost past the fourth",
       [](ItemFormat f) { return Staff(f).Set({{F::Prefix, 0x13}, {F::AddStr, 5}, {F::Suffix, 0x15}, {F::AddMag, 6}}); },
       {F::StrRequired, F::MagRequired, F::DexRequired}, "never shows \"Required: 18 Str\""},
      {"upper misc id bytes hide the misc lines", [](ItemFormat f) { return Potion(f).Set(F::Unknown250, 1); },
       {F::MagicStuff, F::Unknown250}, "\"recover partial life\" and \"Right click to use\""},
      {"upper misc id bytes hide the charges",
       [](ItemFormat f) { return Staff(f).Set({{F::Unknown249, 2}, {F::Unknown251, 0x80}}); },
       {F::MagicStuff, F::Unknown249, F::Unknown251}, "80000217 (hex) and not 17: the game leaves out \"Charges: 5/10\""},
      {"upper spell id bytes hide the spell name",
       [](ItemFormat f) { return Staff(f).Set({{F::Suffix, 0x42}, {F::Spell, 0x03}, {F::Unknown254, 1}}); },
       {F::Spell, F::Unknown254}, "instead of \"Lightning\""},
      {"a spell without a name", [](ItemFormat f) { return Staff(f).Set({{F::Suffix, 0x42}, {F::Spell, 0x00}}); },
       {F::Spell}, "\"10  charges\""},
      {"prefix 00 on a normal item", [](ItemFormat f) { return Sword(f, 0).Set(F::Prefix, 0x00); },
       {F::Prefix, F::Quality}, "\"chance to hit : +0%\""},
      {"suffix 00 on a normal item", [](ItemFormat f) { return Sword(f, 0).Set({{F::Suffix, 0x00}, {F::PctToHit, 4}}); },
       {F::Suffix, F::Quality}, "\"chance to hit : +4%\""},
      {"a power byte without a text", [](ItemFormat f) { return MagicRing(f, 0x0C, {}); }, {F::Prefix},
       "\"Another ability (NW)\""},
      {"a power byte past the power table", [](ItemFormat f) { return MagicRing(f, 0xFF, {}).Set(F::Suffix, 0xA0); },
       {F::Suffix}, "Suffix A0 has no text"},
      {"a quality outside 0..2", [](ItemFormat f) { return Sword(f, 3); }, {F::Quality}, "Quality is 3"},
      {"a power whose field is 0", [](ItemFormat f) { return MagicRing(f, 0x13, {{F::AddStr, 0}}); },
       {F::Prefix, F::AddStr}, "\"+0 to strength\""},
      {"a power whose field is under a whole point",
       [](ItemFormat f) { return MagicRing(f, 0x1F, {{F::Life, 63}}); }, {F::Prefix, F::Life}, "\"Hit Points : +0\""},
      {"a unique's power whose field is 0", [](ItemFormat f) { return RingOfTruth(f).Set(F::Life, 0); },
       {F::UniqueNumber, F::Life}, "of unique item 4 (Ring of Truth)"},
      {"a unique number past the table", [](ItemFormat f) { return RingOfTruth(f).Set(F::UniqueNumber, 500); },
       {F::UniqueNumber}, "UniqueNumber 500"},
      {"requirements that cancel out",
       [](ItemFormat f) { return Sword(f, 0).Set({{F::StrRequired, 0xFF}, {F::MagRequired, 1}}); },
       {F::StrRequired, F::MagRequired}, "StrRequired (-1) and MagRequired (1)"},
      {"a line wider than the box",
       [](ItemFormat f) { return Sword(f, 0).Named(F::IdentifiedName, std::string(20, 'W')); }, {F::IdentifiedName},
       "300 pixels"},
      {"a power that writes nothing",
       [](ItemFormat f) { return Sword(f, 1).Set({{F::Prefix, 0x3B}, {F::CombatSpec, 0}}); },
       {F::Prefix, F::CombatSpec}, "\"damage: 2-6  Dur: 18/20\""},
      {"a power that writes nothing with nothing before it",
       [](ItemFormat f) { return MagicRing(f, 0x37, {}); }, {F::Prefix, F::MagicSpec1}, "cannot know"},
      {"a name without its zero byte",
       [](ItemFormat f) {
         TestItem sword = Sword(f, 0).Set(F::Identified, 0).Named(F::IdentifiedName, "Ab");
         NameBytes name;
         name.fill('.');
         sword.View().SetNameField(F::Name, name);
         return sword;
       },
       {F::Name, F::IdentifiedName}, "reads on through IdentifiedName"},
      {"an empty place", [](ItemFormat f) { return Sword(f, 1).Set(F::ItemType, -1); }, {F::ItemType}, "no box"},
  };
  for (const NoteCase& note : cases) {
    for (const ItemFormat format : bothGames) {
      const ItemCard card = note.item(format).Card();
      ASSERT_EQ(card.notes.size(), 1u) << note.what << ", " << GameName(format) << ": "
                                       << ::testing::PrintToString(NoteTexts(card));
      EXPECT_EQ(card.notes[0].fields, note.fields) << note.what;
      EXPECT_NE(card.notes[0].text.find(note.saying), std::string::npos) << note.what << ": " << card.notes[0].text;
    }
  }
}

// The card shows what the game prints in its place.
TEST(CardNotes, TheCardShowsWhatTheNotesDescribe) {
  for (const ItemFormat format : bothGames) {
    TestItem wide = Sword(format, 0);
    const ItemCard card = wide.Named(F::IdentifiedName, std::string(20, 'W')).Card();
    EXPECT_EQ(card.name.width, 300);
    EXPECT_EQ(card.name.drawnLength, 19u);
    TestItem runOn = Sword(format, 0).Set(F::Identified, 0);
    NameBytes name;
    name.fill('a');
    runOn.View().SetNameField(F::Name, name);
    EXPECT_EQ(runOn.Card().name.text, std::string(64, 'a') + "Short Sword of the Bear");
    runOn.Named(F::IdentifiedName, "");
    const ItemCard whole = runOn.Card();
    EXPECT_EQ(whole.name.text, std::string(64, 'a'));
    EXPECT_EQ(whole.notes.size(), 1u);  // only that it is too wide
  }
}

}  // namespace
