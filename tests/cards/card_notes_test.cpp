// The notes: each surprise of the game from a record that has it, and none from plain items.

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/catalogue.h"
#include "card_note_cases.h"

using namespace kelvorn;

namespace {

using namespace card_note_cases;

// Builds item records for both games, turns each into a card with Card(), and compares the note
// texts left once the rebuild note is set aside. Ordinary items must give an empty list, and each
// prepared case must give its listed texts. The prepared cases run in a fixture that fills the
// global catalogue and empties it again, while the other tests load no catalogue themselves. A
// last test looks at the card's name, its width and where it is cut.
TestItem RingOfTruth(ItemFormat format) {
  return Unique(
      format, 4,
      {{F::Life, 10 * 64}, {F::DamageFromEnemies, -1}, {F::ResFire, 10}, {F::ResLightning, 10}, {F::ResMagic, 10}});
}

TEST(CardNotes, PlainItemsHaveNone) {
  for (const ItemFormat format : bothGames) {
    // Each entry builds its item when called, so no item carries over another's changes. The
    // lambdas hold format by reference, which is valid because the array lives inside the loop's
    // body.
    const std::function<TestItem()> plainItems[] = {
        [&] { return Sword(format, 0); },
        [&] { return Sword(format, 0).Set(F::Identified, 0); },
        [&] {
          return Sword(format, 1).Set({{F::Prefix, 0x02}, {F::PctDamage, 25}, {F::Suffix, 0x13}, {F::AddStr, 5}});
        },
        [&] {
          return Staff(format).Set({{F::Suffix, 0x42}, {F::Spell, 0x01}});
        },
        [&] { return Potion(format); },
        [&] {
          return Potion(format).Set({{F::ItemType, 11}, {F::UnidPrice, 400}});
        },
        [&] {
          return MagicRing(format, 0x00, {{F::PctToHit, 5}});
        },
        [&] {
          return MagicRing(format, 0x37, {{F::MagicSpec1, 0x40}}).Set(F::Identified, 0);
        },
        [&] { return RingOfTruth(format); },
        [&] { return RingOfTruth(format).Set(F::Identified, 0); },
        [&] {
          return MagicRing(format, 0x26, {{F::LightRadius, 2}});
        },
        [&] {
          return MagicRing(format, 0x27, {{F::LightRadius, -2}});
        },
        [&] {
          // Power 1B prints AddStr alone, so the four additions are equal here and its line is
          // true of them all.
          return MagicRing(format, 0x1B, {{F::AddStr, 5}, {F::AddMag, 5}, {F::AddDex, 5}, {F::AddVit, 5}});
        },
        [&] {
          return MagicRing(format, 0x0B, {{F::ResFire, 20}, {F::ResLightning, 20}, {F::ResMagic, 20}});
        },
        [&] {
          return MagicRing(format, 0x0E, {{F::SpellLevel, 1}});
        },
        [&] {
          return MagicRing(format, 0x0E, {{F::SpellLevel, 255}});
        },
        [&] {
          return MagicRing(format, 0x1F, {{F::Life, 5 * 64}, {F::StrRequired, 127}, {F::DexRequired, 100}});
        },
        [&] {
          // Power 41 prints "no strength requirement", which StrRequired 0 bears out.
          return Sword(format, 1).Set({{F::Suffix, 0x41}, {F::StrRequired, 0}});
        },
    };
    for (const auto& item : plainItems) {
      const ItemCard card = item().Card();
      EXPECT_TRUE(NoteTextsBesidesRebuild(card).empty())
          << GameName(format) << ": " << ::testing::PrintToString(NoteTexts(card));
    }
  }
}

// With the shipped catalogue, so that codes are written by its lines, as the boxes show them.
class CardNoteCases : public ::testing::Test {
 protected:
  void SetUp() override {
    Catalogue = ReadCatalogueFile(std::string(KELVORN_DATA_DIR) + "/Data.txt");
    // The scan takes no argument, so the catalogue has to be filled before it.
    ScanSectionMarks();
  }
  void TearDown() override {
    // Both are globals, and leaving them filled would carry this catalogue into later tests of the
    // same run.
    Catalogue.clear();
    SectionMarks = {};
  }
};

TEST_F(CardNoteCases, EachSurpriseNamesItsFieldsByTheirNames) {
  for (const card_note_cases::NoteCase& note : card_note_cases::Cases()) {
    const ItemCard card = note.item(note.format).Card();
    EXPECT_EQ(NoteTextsBesidesRebuild(card), note.notes) << note.what;
    if (!card.notes.empty()) {
      EXPECT_EQ(card.notes[0].fields, note.fields) << note.what;
    }
  }
}

// The card shows what the game prints in its place.
TEST(CardNotes, TheCardShowsWhatTheNotesDescribe) {
  for (const ItemFormat format : bothGames) {
    TestItem wide = Sword(format, 0);
    const ItemCard card = wide.Named(F::IdentifiedName, std::string(20, 'W')).Card();
    // The width counts all twenty letters, 15 a letter, though the drawn part stops after
    // nineteen, at 285.
    EXPECT_EQ(card.name.width, 300);
    EXPECT_EQ(card.name.drawnLength, 19u);
    TestItem runOn = Sword(format, 0).Set(F::Identified, 0);
    NameBytes name;
    name.fill('a');
    runOn.View().SetNameField(F::Name, name);
    // Name is filled to its last byte with no closing zero, so reading runs on into
    // IdentifiedName.
    EXPECT_EQ(runOn.Card().name.text, std::string(64, 'a') + "Short Sword of the Bear");
    // An empty IdentifiedName ends the run at once, leaving the 64 letters.
    runOn.Named(F::IdentifiedName, "");
    const ItemCard whole = runOn.Card();
    EXPECT_EQ(whole.name.text, std::string(64, 'a'));
    EXPECT_EQ(NoteTextsBesidesRebuild(whole).size(), 1u);  // only that it is too wide
  }
}

}  // namespace
