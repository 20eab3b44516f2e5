// The unique item box: the game's title for the unique, and its powers filled from the record.

#include <gtest/gtest.h>

#include "test_item.h"

using namespace kelvorn;

namespace {

using F = FieldId;
using Lines = std::vector<std::string>;

// The case's fields are set after the quality and number, so a field in `fields` overrides what
// was set before it. The name differs from the titles in the cases, which shows whether a text
// came from the record or from the game's table.
TestItem Unique(ItemFormat format, std::int32_t number, FieldValues fields) {
  TestItem unique = Identified(format, 2);
  unique.Set(F::UniqueNumber, number).Set(fields).Named(F::IdentifiedName, "My Own Name");
  return unique;
}

// One record serves number 9 in both formats, which pick different powers from it. Mana is held in
// 64ths, so -50 * 64 reads "Mana : -50"; SpellLevel 0xFE counts as -2 and light radius 4 as +40%.
const FieldValues lightforgeOrBovine = {
    {F::LightRadius, 4}, {F::PctDamage, 150}, {F::PctToHit, 25}, {F::FireDamageMin, 10}, {F::FireDamageMax, 20},
    {F::AddStr, 8},      {F::Armor, 150},     {F::ResFire, 30},  {F::Mana, -50 * 64},    {F::SpellLevel, 0xFE}};

// `fields` is an initializer_list and only refers to its values. Those written inside the array of
// cases live as long as that array, so a copied case must not outlive it.
struct UniqueCase {
  ItemFormat format;
  std::int32_t number;
  FieldValues fields;
  const char* title;
  Lines powers;
};

TEST(UniqueBox, TheGamesTitleAndThePowersFromTheRecord) {
  const UniqueCase cases[] = {
      {ItemFormat::Itm,
       0,
       {{F::AddStr, 10}},
       "The Butcher's Cleaver",
       {"+10 to strength", "unusual item damage", "altered durability"}},
      {ItemFormat::Itm,
       9,
       lightforgeOrBovine,
       "Lightforge",
       {"+40% light radius", "+150% damage", "chance to hit : +25%", "Fire hit damage: 10-20", "indestructible",
        "+8 to all attributes"}},
      {ItemFormat::Hif,
       9,
       lightforgeOrBovine,
       "Bovine Plate",
       {"armor class: 150", "indestructible", "+40% light radius", "Resist All : +30%", "Mana : -50",
        "spells are decreased 2 levels"}},
      {ItemFormat::Itm,
       89,
       {{F::DamageFromEnemies, -1}, {F::Armor, 5}},
       "Ring of Engagement",
       {"-1 damage from enemies", "attacker takes 1-3 damage", "armor class: 5", "damages target's armor", " "}},
      {ItemFormat::Hif,
       89,
       {{F::DamageFromEnemies, -1}, {F::Armor, 5}},
       "Ring of Engagement",
       {"-1 damage from enemies", "attacker takes 1-3 damage", "armor class: 5", "penetrates target's armor", " "}},
      {ItemFormat::Itm,
       57,
       {{F::Mana, 25 * 64}, {F::AddStr, -3}, {F::AddVit, -3}, {F::MaxCharges, 10}, {F::Spell, 0x0B}},
       "Gleamsong",
       {"Mana : +25", "-3 to strength", "-3 to vitality", "10 Mana Shield charges"}},
      {ItemFormat::Hif,
       90,
       {{F::AddStr, 60}, {F::AddDex, -30}},
       "Giant's Knuckle",
       {"+60 to strength", "-30 to dexterity", " "}},
      {ItemFormat::Hif,
       98,
       {{F::CombatSpec, 0x02}},
       "Gnat Sting",
       {"multiple arrows per shot", "unusual item damage", "quick attack", "indestructible", " "}},
      {ItemFormat::Hif, 109, {}, "Gladiator's Ring", {"40% Health moved to Mana", " "}},
  };
  for (const UniqueCase& unique : cases) {
    const ItemCard card = Unique(unique.format, unique.number, unique.fields).Card();
    // This has to be an ASSERT, because the lines below dereference card.unique.
    ASSERT_TRUE(card.unique) << unique.title;
    EXPECT_EQ(card.unique->title.text, unique.title);
    EXPECT_EQ(card.unique->title.colour, CardColour::Gold);
    EXPECT_EQ(Texts(card.unique->powers), unique.powers) << unique.title;
    for (const CardLine& power : card.unique->powers) {
      EXPECT_EQ(power.colour, CardColour::White);
      // UniqueNumber comes first among a power's fields, since the number chose the power; front()
      // also needs the list not to be empty.
      EXPECT_EQ(power.fields.front(), F::UniqueNumber);
    }
    EXPECT_EQ(card.name.text, "My Own Name");
    // The powers stand in the box alone: the card's ordinary lines keep just "unique item".
    EXPECT_EQ(Texts(card.lines), Lines{"unique item"}) << unique.title;
  }
}

// Set changes the item itself, so each check starts from the state the one before left. That is
// why Identified goes back to 1 before quality 1 is tried, and Quality back to 2 before number
// 110.
TEST(UniqueBox, OnlyForAnIdentifiedUniqueWithinTheGamesTable) {
  for (const ItemFormat format : bothGames) {
    TestItem unique = Unique(format, 4, {});
    EXPECT_TRUE(unique.Card().unique);
    EXPECT_FALSE(unique.Set(F::Identified, 0).Card().unique);
    EXPECT_FALSE(unique.Set({{F::Identified, 1}, {F::Quality, 1}}).Card().unique);
    EXPECT_FALSE(unique.Set({{F::Quality, 2}, {F::UniqueNumber, 110}}).Card().unique);
    EXPECT_FALSE(unique.Set(F::UniqueNumber, -1).Card().unique);
  }
  // Number 90 is the first past the ITM table, while HIF still has 109 and refuses 110.
  EXPECT_FALSE(Unique(ItemFormat::Itm, 90, {}).Card().unique);
  EXPECT_TRUE(Unique(ItemFormat::Hif, 109, {}).Card().unique);
}

// A power that writes no text of its own repeats the line above it in the box.
TEST(UniqueBox, APowerWithoutTextRepeatsTheLineAbove) {
  for (const ItemFormat format : bothGames) {
    // Three fields give four lines: the second power has no text, so "-20% light radius", from
    // radius -2, stands twice.
    const ItemCard card = Unique(format, 28, {{F::LightRadius, -2}, {F::PctToHit, 15}, {F::ResFire, 5}}).Card();
    ASSERT_TRUE(card.unique);
    EXPECT_EQ(Texts(card.unique->powers),
              (Lines{"-20% light radius", "-20% light radius", "chance to hit : +15%", "Resist All : +5%"}));
  }
}

}  // namespace
