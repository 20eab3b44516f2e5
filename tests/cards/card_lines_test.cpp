// The name line and the lines under it, in the game's order, for the kinds of item there are.

#include <gtest/gtest.h>

#include "test_item.h"

using namespace kelvorn;

namespace {

using F = FieldId;
using Lines = std::vector<std::string>;

// The two names differ so that a test can tell which one the card took. These numbers give
// "damage: 2-6  Dur: 18/20", which many expectations below start from; a test then overwrites
// single fields on its own item.
TestItem Sword(ItemFormat format, std::int32_t quality) {
  TestItem sword = Identified(format, quality);
  sword.Set({{F::ItemType, 1},
             {F::ItemClass, 1},
             {F::MinDamage, 2},
             {F::MaxDamage, 6},
             {F::Durability, 18},
             {F::MaxDurability, 20}});
  return sword.Named(F::Name, "Short Sword").Named(F::IdentifiedName, "Short Sword of the Bear");
}

TestItem Shield(ItemFormat format, std::int32_t quality) {
  TestItem shield = Identified(format, quality);
  shield.Set({{F::ItemType, 5}, {F::ItemClass, 2}, {F::Armor, 7}, {F::Durability, 12}, {F::MaxDurability, 16}});
  return shield;
}

// Built on the sword, so the weapon class and its damage line stay while the type becomes 10.
// MagicStuff 0x17 and a MaxCharges above 0 together bring the line "Charges: 5/10"; the charges
// test takes away one at a time.
TestItem Staff(ItemFormat format, std::int32_t quality) {
  TestItem staff = Sword(format, quality);
  staff.Set({{F::ItemType, 10}, {F::MagicStuff, 0x17}, {F::Charges, 5}, {F::MaxCharges, 10}});
  return staff;
}

TEST(NameLine, TheIdentifiedNameOnlyOnceIdentified) {
  for (const ItemFormat format : bothGames) {
    TestItem sword = Sword(format, 1);
    EXPECT_EQ(sword.Card().name.text, "Short Sword of the Bear");
    EXPECT_EQ(sword.Set(F::Identified, 0).Card().name.text, "Short Sword");
    // Set changes the item in place, so each call builds on the one before. 7 shows that values
    // other than 1 count as identified too.
    EXPECT_EQ(sword.Set(F::Identified, 7).Card().name.text, "Short Sword of the Bear");
  }
}

// The colour follows the quality alone, identified or not, and holds for every line of the box.
TEST(NameLine, ColourFollowsTheQualityAlone) {
  const std::pair<std::int32_t, CardColour> cases[] = {{0, CardColour::White},
                                                       {1, CardColour::Blue},
                                                       {2, CardColour::Gold},
                                                       {3, CardColour::White},
                                                       {255, CardColour::White}};
  for (const ItemFormat format : bothGames) {
    for (const auto& [quality, colour] : cases) {
      for (const std::int32_t identified : {0, 1}) {
        TestItem sword = Sword(format, quality);
        const ItemCard card = sword.Set(F::Identified, identified).Card();
        EXPECT_EQ(card.name.colour, colour) << quality;
        // Stops the test on a card without lines: the loop below would otherwise pass without
        // having compared a single colour.
        ASSERT_FALSE(card.lines.empty());
        for (const CardLine& line : card.lines) EXPECT_EQ(line.colour, colour) << quality << " " << line.text;
      }
    }
  }
}

TEST(BaseLines, WeaponsShowDamageAndDurability) {
  for (const ItemFormat format : bothGames) {
    EXPECT_EQ(Texts(Sword(format, 0).Card().lines), Lines{"damage: 2-6  Dur: 18/20"});
    TestItem indestructible = Sword(format, 0);
    // A maximum of 255 replaces the pair of numbers by "Indestructible", so the durability of 0
    // shows nowhere.
    indestructible.Set({{F::Durability, 0}, {F::MaxDurability, 255}});
    EXPECT_EQ(Texts(indestructible.Card().lines), Lines{"damage: 2-6  Indestructible"});
  }
}

// With both damage fields at 4, the Diablo card writes "4-4" and the Hellfire card "4" alone, so
// each format has its own expectations. The last step shows the short form beside "Indestructible"
// as well.
TEST(BaseLines, HellfirePrintsOneNumberForEqualDamage) {
  TestItem diablo = Sword(ItemFormat::Itm, 0);
  diablo.Set({{F::MinDamage, 4}, {F::MaxDamage, 4}});
  EXPECT_EQ(Texts(diablo.Card().lines), Lines{"damage: 4-4  Dur: 18/20"});
  TestItem hellfire = Sword(ItemFormat::Hif, 0);
  hellfire.Set({{F::MinDamage, 4}, {F::MaxDamage, 4}});
  EXPECT_EQ(Texts(hellfire.Card().lines), Lines{"damage: 4  Dur: 18/20"});
  hellfire.Set(F::MaxDurability, 255);
  EXPECT_EQ(Texts(hellfire.Card().lines), Lines{"damage: 4  Indestructible"});
}

// The class decides the base line, not the type; the numbers are the record's own.
TEST(BaseLines, ArmorShowsItsArmorAndTheClassDecides) {
  for (const ItemFormat format : bothGames) {
    TestItem shield = Shield(format, 0);
    // A bonus of 50 percent would change the 7 if the card worked it in; the line stays at the
    // stored armor value.
    shield.Set(F::PctArmor, 50);
    EXPECT_EQ(Texts(shield.Card().lines), Lines{"armor: 7  Dur: 12/16"});
    shield.Set(F::MaxDurability, 255);
    EXPECT_EQ(Texts(shield.Card().lines), Lines{"armor: 7  Indestructible"});
    // The type is still 5 from here on. Class 3 has no base line at all, and class 1 turns the
    // same shield into a weapon line, which keeps "Indestructible" because the maximum of 255 was
    // set before.
    shield.Set(F::ItemClass, 3);
    EXPECT_TRUE(shield.Card().lines.empty());
    shield.Set({{F::ItemClass, 1}, {F::MinDamage, 1}, {F::MaxDamage, 3}});
    EXPECT_EQ(Texts(shield.Card().lines), Lines{"damage: 1-3  Indestructible"});
  }
}

TEST(LineOrder, IdentifiedStaffBaseLineChargesPowersRequirements) {
  for (const ItemFormat format : bothGames) {
    TestItem staff = Staff(format, 1);
    staff.Set({{F::Prefix, 0x13}, {F::AddStr, 5}, {F::StrRequired, 25}, {F::DexRequired, 40}});
    // The extra parentheses around a list of several lines are needed: the preprocessor splits
    // macro arguments at commas inside braces, but not inside parentheses.
    EXPECT_EQ(Texts(staff.Card().lines),
              (Lines{"damage: 2-6  Dur: 18/20", "Charges: 5/10", "+5 to strength", "Required: 25 Str 40 Dex"}));
  }
}

TEST(LineOrder, ChargesNeedTheStaffMiscIdAndMaxCharges) {
  for (const ItemFormat format : bothGames) {
    TestItem staff = Staff(format, 0);
    EXPECT_EQ(Texts(staff.Card().lines), (Lines{"damage: 2-6  Dur: 18/20", "Charges: 5/10"}));
    staff.Set(F::MaxCharges, 0);
    EXPECT_EQ(Texts(staff.Card().lines), Lines{"damage: 2-6  Dur: 18/20"});
    // With the maximum back at 10, the misc id alone decides: 0x18 is no staff to the card, so the
    // charges go and its own reading line comes instead.
    staff.Set({{F::MaxCharges, 10}, {F::MagicStuff, 0x18}});
    EXPECT_EQ(Texts(staff.Card().lines), (Lines{"damage: 2-6  Dur: 18/20", "Right click to read"}));
    // Identified, a staff of any class shows its charges.
    staff.Set({{F::MagicStuff, 0x17}, {F::ItemClass, 3}});
    EXPECT_EQ(Texts(staff.Card().lines), Lines{"Charges: 5/10"});
  }
}

TEST(LineOrder, IdentifiedUniqueSaysSoAfterItsPowersThenMiscAndRequirements) {
  for (const ItemFormat format : bothGames) {
    TestItem ring = Identified(format, 2);
    // The suffix takes the same power code 0x13 that other tests put in the prefix, and prints
    // AddStr in the same words. The ring has no base line, so this power comes first.
    ring.Set({{F::ItemType, 12}, {F::Suffix, 0x13}, {F::AddStr, 3}, {F::MagicStuff, 0x01}, {F::MagRequired, 9}});
    EXPECT_EQ(Texts(ring.Card().lines),
              (Lines{"+3 to strength", "unique item", "Right click to use", "Required: 9 Mag"}));
  }
}

// Unidentified, only the base lines, the staff charges and "Not Identified" come before the misc
// lines, and weapons and armor place the charges differently.
TEST(LineOrder, UnidentifiedWeaponsAndArmorPlaceTheChargesApart) {
  for (const ItemFormat format : bothGames) {
    TestItem staff = Staff(format, 1);
    staff.Set({{F::Identified, 0}, {F::Prefix, 0x13}, {F::AddStr, 5}, {F::StrRequired, 20}});
    EXPECT_EQ(Texts(staff.Card().lines),
              (Lines{"damage: 2-6  Dur: 18/20", "Charges: 5/10", "Not Identified", "Required: 20 Str"}));
    TestItem armor = Shield(format, 2);
    armor.Set({{F::Identified, 0}, {F::MagicStuff, 0x17}, {F::Charges, 1}, {F::MaxCharges, 2}});
    EXPECT_EQ(Texts(armor.Card().lines), (Lines{"armor: 7  Dur: 12/16", "Not Identified", "Charges: 1/2"}));
    // Unidentified, a staff outside those two classes shows no charges.
    armor.Set(F::ItemClass, 3);
    EXPECT_TRUE(armor.Card().lines.empty());
  }
}

TEST(LineOrder, UnidentifiedNormalItemsSayNothingOfIt) {
  for (const ItemFormat format : bothGames) {
    TestItem sword = Sword(format, 0);
    EXPECT_EQ(Texts(sword.Set(F::Identified, 0).Card().lines), Lines{"damage: 2-6  Dur: 18/20"});
  }
}

// Rings and amulets say "Not Identified" whatever their quality, and nothing else of it.
TEST(LineOrder, UnidentifiedJewelleryAlwaysSaysNotIdentified) {
  for (const ItemFormat format : bothGames) {
    for (const std::int32_t itemType : {12, 13}) {
      for (const std::int32_t quality : {0, 1, 2}) {
        TestItem ring = Identified(format, quality);
        // Quality 0 sets jewellery apart: a normal sword without identification gets no such line,
        // a normal ring does. The prefix is there to prove that its power stays hidden.
        ring.Set({{F::Identified, 0}, {F::ItemType, itemType}, {F::Prefix, 0x13}, {F::DexRequired, 5}});
        EXPECT_EQ(Texts(ring.Card().lines), (Lines{"Not Identified", "Required: 5 Dex"})) << quality;
      }
    }
  }
}

// Expected lines for one misc id in each game, in printing order; an empty list means that nothing
// stands under the name.
struct MiscCase {
  std::int32_t magicStuff;
  Lines diablo;
  Lines hellfire;
};

TEST(MiscLines, PotionsScrollsBooksOilsRunesAndTheRest) {
  const Lines use{"Right click to use"};
  // The wording is compared letter for letter: 0x15 reads "Right-click to read" with a hyphen,
  // 0x18 "Right click to read" without. Ids such as 0x1E and 0x36 have lines in Hellfire alone.
  const MiscCase cases[] = {
      {0x00, {}, {}},
      {0x03, {"recover partial life", "Right click to use"}, {"recover partial life", "Right click to use"}},
      {0x0F, {"decrease strength", "Right click to use"}, {"decrease strength", "Right click to use"}},
      {0x13,
       {"fully recover life and mana", "Right click to use"},
       {"fully recover life and mana", "Right click to use"}},
      {0x15, {"Right-click to read"}, {"Right-click to read"}},
      {0x16,
       {"Right-click to read, then", "left-click to target"},
       {"Right-click to read, then", "left-click to target"}},
      {0x18, {"Right click to read"}, {"Right click to read"}},
      {0x19, {}, {}},
      {0x1E, {}, use},
      {0x1F, {}, {"increases a weapon's", "chance to hit", "Right click to use"}},
      {0x28, {}, {"greatly increases the armor", "class of armor and shields", "Right click to use"}},
      {0x29, {}, {}},
      {0x2A, {"Right click to view"}, {"Right click to view"}},
      {0x2C, {}, {}},
      {0x2F, {}, {"sets fire trap", "Right click to use"}},
      {0x35, {}, {"Doubles gold capacity"}},
      {0x36, {}, {"Right click to read"}},
      {0xFF, {}, {}},
  };
  for (const MiscCase& misc : cases) {
    for (const ItemFormat format : bothGames) {
      for (const std::int32_t identified : {0, 1}) {
        TestItem item = Identified(format, 0);
        // Quality 0 and no base line leave the misc lines alone on the card, so the whole list can
        // be compared, and being identified must make no difference.
        item.Set({{F::MagicStuff, misc.magicStuff}, {F::Identified, identified}});
        EXPECT_EQ(Texts(item.Card().lines), format == ItemFormat::Itm ? misc.diablo : misc.hellfire)
            << GameName(format) << " misc id " << misc.magicStuff;
      }
    }
  }
}

TEST(MiscLines, AnEarShowsTheLevelItHolds) {
  for (const ItemFormat format : bothGames) {
    TestItem ear = Identified(format, 0);
    // For an ear, UnidPrice carries the level rather than a price: 17 becomes "Level : 17".
    ear.Named(F::IdentifiedName, "Ear of Griswold").Set({{F::MagicStuff, 0x2B}, {F::UnidPrice, 17}});
    const ItemCard card = ear.Card();
    EXPECT_EQ(card.name.text, "Ear of Griswold");
    EXPECT_EQ(Texts(card.lines), Lines{"Level : 17"});
  }
}

TEST(Gold, OneWhiteLineOfItsAmount) {
  for (const ItemFormat format : bothGames) {
    // Starts from a magic staff with charges and adds a strength requirement, so that what the
    // gold type must suppress is present: the blue colour, the names and the lines.
    TestItem gold = Staff(format, 1);
    gold.Set({{F::ItemType, 11}, {F::UnidPrice, 1}, {F::StrRequired, 10}});
    ItemCard card = gold.Card();
    EXPECT_EQ(card.name.text, "1 gold piece");
    EXPECT_EQ(card.name.colour, CardColour::White);
    EXPECT_TRUE(card.lines.empty());
    EXPECT_EQ(gold.Set(F::UnidPrice, 5000).Card().name.text, "5000 gold pieces");
    EXPECT_EQ(gold.Set(F::UnidPrice, 0).Card().name.text, "0 gold pieces");
  }
}

TEST(Requirements, SignedStrengthAndDexterityUnsignedMagic) {
  for (const ItemFormat format : bothGames) {
    TestItem ring = Identified(format, 0);
    // 200 in a signed byte is 200 - 256 = -56, while magic keeps 200. DexRequired at 0 is left out
    // of the line, and VitRequired at 30 is not printed either.
    ring.Set({{F::StrRequired, 200}, {F::MagRequired, 200}, {F::DexRequired, 0}, {F::VitRequired, 30}});
    EXPECT_EQ(Texts(ring.Card().lines), Lines{"Required: -56 Str 200 Mag"});
    ring.Set({{F::StrRequired, 0}, {F::MagRequired, 0}, {F::DexRequired, 255}});
    EXPECT_EQ(Texts(ring.Card().lines), Lines{"Required: -1 Dex"});
  }
}

TEST(EmptySlot, ShowsNoBox) {
  for (const ItemFormat format : bothGames) {
    TestItem nothing = Sword(format, 1);
    // -1 marks an empty place; 0 next to it is an ordinary type and gets its box.
    EXPECT_FALSE(nothing.Set(F::ItemType, -1).Card().boxShown);
    EXPECT_TRUE(nothing.Set(F::ItemType, 0).Card().boxShown);
  }
}

// Four lines fit under the name: a fifth and later ones are formatted but never shown.
TEST(FourLines, LinesPastTheFourthAreLost) {
  for (const ItemFormat format : bothGames) {
    TestItem staff = Staff(format, 1);
    // Base line, charges, two powers and the requirement make five lines, so the requirement is
    // the one marked as not shown. The name does not count towards the four.
    staff.Set({{F::Prefix, 0x13}, {F::AddStr, 5}, {F::Suffix, 0x15}, {F::AddMag, 6}, {F::StrRequired, 25}});
    const ItemCard card = staff.Card();
    EXPECT_EQ(Texts(card.lines),
              (Lines{"damage: 2-6  Dur: 18/20", "Charges: 5/10", "+5 to strength", "+6 to magic", "Required: 25 Str"}));
    std::vector<bool> shown;
    for (const CardLine& line : card.lines) shown.push_back(line.shown);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(card.name.shown);
  }
}

TEST(FourLines, ABlankLineTakesItsPlace) {
  for (const ItemFormat format : bothGames) {
    TestItem ring = Identified(format, 1);
    // Code 0x2C prints a line of one blank, here once for the prefix and once for the suffix.
    // These two and the two misc lines fill the four places, which pushes the requirement to index
    // 4.
    ring.Set({{F::Prefix, 0x2C}, {F::Suffix, 0x2C}, {F::MagicStuff, 0x02}, {F::StrRequired, 1}});
    const ItemCard card = ring.Card();
    EXPECT_EQ(Texts(card.lines), (Lines{" ", " ", "fully recover life", "Right click to use", "Required: 1 Str"}));
    EXPECT_FALSE(card.lines[4].shown);
  }
}

}  // namespace
