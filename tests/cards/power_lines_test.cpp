// The line each power prints, in each game, on the prefix and on the suffix byte.

#include <gtest/gtest.h>

#include "test_item.h"

using namespace kelvorn;

namespace {

using F = FieldId;

// Puts one power at a time on a ring that prints nothing else and checks the line the card shows
// for it, in both games and on both the prefix and the suffix byte. The table gives the byte, the
// fields its text reads and the expected words. Further tests cover the bytes past the table, the
// order of two powers, and a power that writes no text, whose result depends on the line printed
// before it. The items are built by RingWithPower, except for the sword in the last test, which
// needs a line ahead of its powers.
struct PowerCase {
  int id;
  // Values are given as the record stores them, not as the line prints them. Life and Mana count
  // in 64ths, so 10 * 64 prints as 10. Fractions round down: 12 * 64 + 63 prints as 12, and -65
  // prints as -2, not -1.
  FieldValues fields;
  // An empty string means a line with no text, not a missing line, since the test still asks for
  // exactly one line.
  const char* diablo;
  const char* hellfire;  // nullptr: as in Diablo
};

// Expected wherever a game has no text for the byte. Several powers have a text in Hellfire and
// give this one in Diablo.
constexpr const char* catchAll = "Another ability (NW)";

// Several rows sit at the edges of a rule. Powers 08 to 0B change from "+74%" to "75% MAX" at 75,
// while 4E has no such limit and prints "+90%". Equal damage bounds print as "3-3" in Diablo and
// "3" in Hellfire. Where bits choose the words, the stronger one wins: for 37, 0x40 gives 5%, 0x20
// gives 3% and both together 5%, while 0x9F has neither and gives no text. Spell levels go by the
// low byte, signed in Hellfire: 0xFE is -2, so "decreased 2 levels".
const PowerCase powerCases[] = {
    {0x00, {{F::PctToHit, 12}}, "chance to hit : +12%", nullptr},
    {0x00, {{F::PctToHit, 0}}, "chance to hit : +0%", nullptr},
    {0x01, {{F::PctToHit, -8}}, "chance to hit : -8%", nullptr},
    {0x02, {{F::PctDamage, 34}}, "+34% damage", nullptr},
    {0x03, {{F::PctDamage, -25}}, "-25% damage", nullptr},
    {0x04, {{F::PctToHit, 12}, {F::PctDamage, 34}}, "to hit: +12%, +34% damage", nullptr},
    {0x05, {{F::PctToHit, -5}, {F::PctDamage, -10}}, "to hit: -5%, -10% damage", nullptr},
    {0x06, {{F::PctArmor, 21}}, "+21% armor", nullptr},
    {0x07, {{F::PctArmor, -10}}, "-10% armor", nullptr},
    {0x08, {{F::ResFire, 30}}, "Resist Fire : +30%", nullptr},
    {0x08, {{F::ResFire, 74}}, "Resist Fire : +74%", nullptr},
    {0x08, {{F::ResFire, 75}}, "Resist Fire : 75% MAX", nullptr},
    {0x08, {{F::ResFire, -10}}, "Resist Fire : -10%", nullptr},
    {0x09, {{F::ResLightning, 40}}, "Resist Lightning : +40%", nullptr},
    {0x09, {{F::ResLightning, 80}}, "Resist Lightning : 75% MAX", nullptr},
    {0x0A, {{F::ResMagic, 50}}, "Resist Magic : +50%", nullptr},
    {0x0A, {{F::ResMagic, 75}}, "Resist Magic : 75% MAX", nullptr},
    {0x0B, {{F::ResFire, 20}, {F::ResLightning, 60}, {F::ResMagic, 90}}, "Resist All : +20%", nullptr},
    {0x0B, {{F::ResFire, 75}}, "Resist All : 75% MAX", nullptr},
    {0x0C, {}, catchAll, nullptr},
    {0x0D, {}, catchAll, nullptr},
    {0x0E, {{F::SpellLevel, 1}}, "spells are increased 1 level", nullptr},
    {0x0E, {{F::SpellLevel, 0x0201}}, "spells are increased 1 level", nullptr},  // the next byte plays no part
    {0x0E, {{F::SpellLevel, 2}}, "spells are increased 2 levels", nullptr},
    {0x0E, {{F::SpellLevel, 3}}, "", "spells are increased 3 levels"},  // Diablo writes nothing new
    {0x0E, {{F::SpellLevel, 0}}, "spells are decreased 1 level", "spell levels unchanged (?)"},
    {0x0E, {{F::SpellLevel, 0xFF}}, "spells are decreased 1 level", nullptr},
    {0x0E, {{F::SpellLevel, 0xFE}}, "spells are decreased 1 level", "spells are decreased 2 levels"},
    {0x0E, {{F::SpellLevel, 0x80}}, "spells are decreased 1 level", "spells are decreased 128 levels"},
    {0x0F, {}, "Extra charges", nullptr},
    {0x10, {{F::FireDamageMin, 1}, {F::FireDamageMax, 6}}, "Fire hit damage: 1-6", nullptr},
    {0x10, {{F::FireDamageMin, 3}, {F::FireDamageMax, 3}}, "Fire hit damage: 3-3", "Fire hit damage: 3"},
    {0x11, {{F::LightningDamageMin, 2}, {F::LightningDamageMax, 9}}, "Lightning hit damage: 2-9", nullptr},
    {0x11,
     {{F::LightningDamageMin, 4}, {F::LightningDamageMax, 4}},
     "Lightning hit damage: 4-4",
     "Lightning hit damage: 4"},
    {0x12, {}, catchAll, nullptr},
    {0x13, {{F::AddStr, 5}}, "+5 to strength", nullptr},
    {0x14, {{F::AddStr, -5}}, "-5 to strength", nullptr},
    {0x15, {{F::AddMag, 6}}, "+6 to magic", nullptr},
    {0x16, {{F::AddMag, -3}}, "-3 to magic", nullptr},
    {0x17, {{F::AddDex, 7}}, "+7 to dexterity", nullptr},
    {0x18, {{F::AddDex, -2}}, "-2 to dexterity", nullptr},
    {0x19, {{F::AddVit, 8}}, "+8 to vitality", nullptr},
    {0x1A, {{F::AddVit, -4}}, "-4 to vitality", nullptr},
    {0x1B, {{F::AddStr, 3}, {F::AddMag, 9}}, "+3 to all attributes", nullptr},
    {0x1C, {{F::AddStr, -2}}, "-2 to all attributes", nullptr},
    {0x1D, {{F::DamageFromEnemies, 2}}, "+2 damage from enemies", nullptr},
    {0x1E, {{F::DamageFromEnemies, -3}}, "-3 damage from enemies", nullptr},
    {0x1F, {{F::Life, 10 * 64}}, "Hit Points : +10", nullptr},
    {0x1F, {{F::Life, -65}}, "Hit Points : -2", nullptr},
    {0x20, {{F::Life, -10 * 64}}, "Hit Points : -10", nullptr},
    {0x21, {{F::Mana, 12 * 64 + 63}}, "Mana : +12", nullptr},
    {0x22, {{F::Mana, -5 * 64}}, "Mana : -5", nullptr},
    {0x23, {}, "high durability", nullptr},
    {0x24, {}, "decreased durability", nullptr},
    {0x25, {}, "indestructible", nullptr},
    {0x26, {{F::LightRadius, 2}}, "+20% light radius", nullptr},
    {0x26, {{F::LightRadius, -2}}, "+-20% light radius", nullptr},
    {0x27, {{F::LightRadius, -2}}, "-20% light radius", nullptr},
    {0x27, {{F::LightRadius, 2}}, "--20% light radius", nullptr},
    {0x28, {}, catchAll, nullptr},
    {0x29, {}, catchAll, "multiple arrows per shot"},
    {0x2A, {{F::FireDamageMin, 1}, {F::FireDamageMax, 6}}, "fire arrows damage: 1-6", nullptr},
    {0x2A, {{F::FireDamageMin, 5}, {F::FireDamageMax, 5}}, "fire arrows damage: 5-5", "fire arrows damage: 5"},
    {0x2B, {{F::LightningDamageMin, 2}, {F::LightningDamageMax, 9}}, "lightning arrows damage 2-9", nullptr},
    {0x2B,
     {{F::LightningDamageMin, 3}, {F::LightningDamageMax, 3}},
     "lightning arrows damage 3-3",
     "lightning arrows damage 3"},
    {0x2C, {}, " ", nullptr},
    {0x2D, {}, "attacker takes 1-3 damage", nullptr},
    {0x2E, {}, "user loses all mana", nullptr},
    {0x2F, {}, "you can't heal", nullptr},
    {0x30, {}, catchAll, nullptr},
    {0x31, {}, catchAll, nullptr},
    {0x32, {{F::FireDamageMin, 15}, {F::FireDamageMax, 20}}, catchAll, "fireball damage: 15-20"},
    {0x32, {{F::FireDamageMin, 7}, {F::FireDamageMax, 7}}, catchAll, "fireball damage: 7"},
    {0x33, {}, catchAll, nullptr},
    {0x34, {}, "absorbs half of trap damage", nullptr},
    {0x35, {}, "knocks target back", nullptr},
    {0x36, {}, "hit monster doesn't heal", nullptr},
    {0x37, {{F::MagicSpec1, 0x40}}, "hit steals 5% mana", nullptr},
    {0x37, {{F::MagicSpec1, 0x20}}, "hit steals 3% mana", nullptr},
    {0x37, {{F::MagicSpec1, 0x60}}, "hit steals 5% mana", nullptr},
    {0x37, {{F::MagicSpec1, 0x9F}}, "", nullptr},
    {0x38, {{F::CombatSpec, 0x01}}, "hit steals 5% life", nullptr},
    {0x38, {{F::MagicSpec1, 0x80}}, "hit steals 3% life", nullptr},
    {0x38, {{F::CombatSpec, 0x01}, {F::MagicSpec1, 0x80}}, "hit steals 5% life", nullptr},
    {0x38, {{F::CombatSpec, 0xFE}, {F::MagicSpec1, 0x7F}}, "", nullptr},
    {0x39, {}, "damages target's armor", "penetrates target's armor"},
    {0x3A, {{F::CombatSpec, 0x10}}, "fastest attack", nullptr},
    {0x3A, {{F::CombatSpec, 0x08}}, "faster attack", nullptr},
    {0x3A, {{F::CombatSpec, 0x04}}, "fast attack", nullptr},
    {0x3A, {{F::CombatSpec, 0x02}}, "quick attack", nullptr},
    {0x3A, {{F::CombatSpec, 0x1E}}, "fastest attack", nullptr},
    {0x3A, {{F::CombatSpec, 0xE1}}, "", nullptr},
    {0x3B, {{F::CombatSpec, 0x80}}, "fastest hit recovery", nullptr},
    {0x3B, {{F::CombatSpec, 0x40}}, "faster hit recovery", nullptr},
    {0x3B, {{F::CombatSpec, 0x20}}, "fast hit recovery", nullptr},
    {0x3B, {{F::CombatSpec, 0x60}}, "faster hit recovery", nullptr},
    {0x3B, {{F::CombatSpec, 0x1F}}, "", nullptr},
    {0x3C, {}, "fast block", nullptr},
    {0x3D, {{F::AddDamage2, 4}}, "adds 4 points to damage", nullptr},
    {0x3D, {{F::AddDamage2, 1}}, "adds 1 points to damage", nullptr},
    {0x3D, {{F::AddDamage2, -3}}, "adds -3 points to damage", nullptr},
    {0x3E, {}, "fires random speed arrows", nullptr},
    {0x3F, {}, "unusual item damage", nullptr},
    {0x40, {}, "altered durability", nullptr},
    {0x41, {}, "no strength requirement", nullptr},
    {0x42, {{F::MaxCharges, 10}, {F::Charges, 3}, {F::Spell, 0x03}}, "10 Lightning charges", nullptr},
    {0x42, {{F::MaxCharges, 1}, {F::Spell, 0x24}}, "1 Bone Spirit charges", nullptr},
    {0x42, {{F::MaxCharges, 7}, {F::Spell, 0x16}}, "7 Blood Boil charges", "7 Rage charges"},
    {0x42, {{F::MaxCharges, 7}, {F::Spell, 0x28}}, "7  charges", "7 Lightning Wall charges"},
    {0x43, {}, "Faster attack swing", nullptr},
    {0x44, {}, "one handed sword", nullptr},
    {0x45, {}, "+200% damage vs. demons", nullptr},
    {0x46, {}, "All Resistance equals 0", nullptr},
    {0x47, {}, catchAll, nullptr},
    {0x48, {}, "constantly lose hit points", nullptr},
    {0x49, {}, "life stealing", nullptr},
    {0x4A, {}, "see with infravision", nullptr},
    {0x4B, {{F::Armor, 15}}, "armor class: 15", nullptr},
    {0x4C, {{F::FireDamageMin, 10}, {F::FireDamageMax, 15}}, "Armor class added to life", "lightning damage: 10-15"},
    {0x4C, {{F::FireDamageMin, 8}, {F::FireDamageMax, 8}}, "Armor class added to life", "lightning damage: 8"},
    {0x4D, {}, "10% of mana added to armor", "charged bolts on hits"},
    {0x4E, {{F::ResFire, 30}}, "Resist Fire : +30%", nullptr},
    {0x4E, {{F::ResFire, 90}}, "Resist Fire : +90%", nullptr},
    {0x4E, {{F::ResFire, 0}}, " ", nullptr},
    {0x4F, {{F::Armor, -8}}, "armor class: -8", nullptr},
    {0x50, {{F::ResFire, -30}}, catchAll, "Resist Fire : -30%"},
    {0x50, {{F::ResFire, 80}}, catchAll, "Resist Fire : 75% MAX"},
    {0x51, {{F::ResLightning, -30}}, catchAll, "Resist Lightning : -30%"},
    {0x51, {{F::ResLightning, 75}}, catchAll, "Resist Lightning : 75% MAX"},
    {0x52, {{F::ResMagic, -30}}, catchAll, "Resist Magic : -30%"},
    {0x52, {{F::ResMagic, 75}}, catchAll, "Resist Magic : 75% MAX"},
    {0x53, {{F::ResFire, 10}, {F::ResMagic, 40}}, catchAll, "Resist All : +10%"},
    {0x53, {{F::ResFire, 100}}, catchAll, "Resist All : 75% MAX"},
    {0x54, {}, catchAll, "occasional triple damage"},
    {0x55, {{F::PctDamage, 34}}, catchAll, "decaying +34% damage"},
    {0x56, {}, catchAll, "2x dmg to monst, 1x to you"},
    {0x57, {}, catchAll, "Random 0 - 500% damage"},
    {0x58, {{F::PctDamage, 34}}, catchAll, "low dur, +34% damage"},
    {0x59, {{F::PctToHit, 12}, {F::PctDamage, 34}}, catchAll, "to hit: +12%, +34% damage"},
    {0x5A, {}, catchAll, "extra AC vs demons"},
    {0x5B, {}, catchAll, "extra AC vs undead"},
    {0x5C, {}, catchAll, "50% Mana moved to Health"},
    {0x5D, {}, catchAll, "40% Health moved to Mana"},
};

// A magic ring has no line of its own before its powers.
TestItem RingWithPower(ItemFormat format, FieldId byte, int id, FieldValues fields) {
  // The other power byte stays as the helper made it and must print nothing, or the tests that
  // expect a single line would fail.
  TestItem ring = Identified(format, 1);
  // The fields go in last, after the type and the power byte, so a case that named one of those
  // would overrule it. Set changes the ring itself, which is why the named ring is returned and
  // not the chain's result.
  ring.Set({{FieldId::ItemType, 12}, {FieldId::MagicStuff, 0x19}}).Set(byte, id).Set(fields);
  return ring;
}

TEST(PowerLines, EachPowerPrintsItsTextInEachGameOnEitherByte) {
  // Each row is run four times: two games by two bytes.
  for (const PowerCase& power : powerCases) {
    for (const ItemFormat format : bothGames) {
      // A Hellfire text is used if the row has one, else both games share Diablo's. For power 42
      // with spell 0x16 that is "7 Rage charges" in Hellfire and "7 Blood Boil charges" in Diablo;
      // for power 00 the null leaves Diablo's words for both.
      const char* expected = format == ItemFormat::Hif && power.hellfire ? power.hellfire : power.diablo;
      for (const FieldId byte : {FieldId::Prefix, FieldId::Suffix}) {
        const ItemCard card = RingWithPower(format, byte, power.id, power.fields).Card();
        // Asserted, not expected, because the next checks read lines[0]. It also catches a stray
        // line from the ring itself or from the other byte.
        ASSERT_EQ(card.lines.size(), 1u) << GameName(format) << " power " << power.id;
        EXPECT_EQ(card.lines[0].text, expected) << GameName(format) << " power " << power.id;
        // The line must name the byte it was printed from as its first field, ahead of the fields
        // that supplied its numbers. Running both bytes shows that a suffix's line is not credited
        // to the prefix.
        EXPECT_EQ(card.lines[0].fields.front(), byte);
      }
    }
  }
}

TEST(PowerLines, BytesWithoutATextPrintTheCatchAllAndFfPrintsNothing) {
  for (const ItemFormat format : bothGames) {
    // Starts right after 5D, the last power in the table, and stops before FF, which stands for no
    // power and is checked on its own below.
    for (int byte = 0x5E; byte <= 0xFE; ++byte) {
      const ItemCard card = RingWithPower(format, FieldId::Prefix, byte, {}).Card();
      ASSERT_EQ(card.lines.size(), 1u) << byte;
      EXPECT_EQ(card.lines[0].text, catchAll) << GameName(format) << " byte " << byte;
    }
    // No line at all, unlike a power with empty text. It also shows that the ring adds no line of
    // its own, so the single line counted above comes from the power.
    EXPECT_TRUE(RingWithPower(format, FieldId::Prefix, 0xFF, {}).Card().lines.empty());
  }
}

TEST(PowerLines, PrefixComesBeforeSuffix) {
  for (const ItemFormat format : bothGames) {
    // The two powers read different fields, AddStr and AddMag, so each line can be told apart and
    // swapped lines would fail.
    TestItem ring = RingWithPower(format, FieldId::Prefix, 0x13, {{FieldId::AddStr, 5}});
    ring.Set({{FieldId::Suffix, 0x15}, {FieldId::AddMag, 6}});
    // The whole list is compared, so an extra or missing line fails as well as a wrong order.
    EXPECT_EQ(Texts(ring.Card().lines), (std::vector<std::string>{"+5 to strength", "+6 to magic"}));
  }
}

// A power that writes no text of its own leaves the game's text of the line before it.
TEST(PowerLines, APowerWithoutTextRepeatsTheLineBefore) {
  for (const ItemFormat format : bothGames) {
    TestItem sword = Identified(format, 1);
    // Power 3A chooses its words by bits of CombatSpec, and 0 has none of them, so the suffix
    // writes nothing. The class, damage and durability give the sword a line of its own before the
    // powers. With three lines expected, the test can tell that the repeated text is that of the
    // nearest line, the prefix's, and not that of the card's first.
    sword.Set({{F::ItemClass, 1},
               {F::MinDamage, 2},
               {F::MaxDamage, 6},
               {F::Durability, 20},
               {F::MaxDurability, 20},
               {F::Prefix, 0x13},
               {F::AddStr, 5},
               {F::Suffix, 0x3A},
               {F::CombatSpec, 0}});
    // The suffix still gets its line, filled with the prefix's "+5 to strength". In the table
    // above the same power without a matching bit expects empty text, because on the ring no line
    // comes before it. A change to how texts carry over from line to line has to keep both
    // results.
    EXPECT_EQ(Texts(sword.Card().lines),
              (std::vector<std::string>{"damage: 2-6  Dur: 20/20", "+5 to strength", "+5 to strength"}));
  }
}

}  // namespace
