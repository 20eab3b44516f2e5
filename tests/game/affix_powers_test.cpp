// Every power the game's affixes carry, one affix each, at its least and its most roll, in both games,
// against the change the game's rule for that power makes: the item differs from the same base made
// plain only in the fields the rule names (and the affix's own bytes, name and price), and its value
// slot holds the affix's gold at that end of the roll.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/affixes.h"
#include "making_support.h"

using namespace kelvorn;

namespace {

// How a field changes, by the facts' table of powers: r is the roll, t a power's second roll.
enum class By {
  Roll,
  MinusRoll,
  Roll64,
  MinusRoll64,
  ToHit,
  MinusToHit,
  Set,
  Bits,
  PercentOfItself,
  MinusPercent,
  Crystalline,  // 140% and twice the roll more
};

struct Change {
  FieldId field;
  By by;
  std::int32_t value = 0;  // Set: the value; Bits: the bits added
};

enum class In { Both, Diablo, Hellfire };

struct PowerCase {
  const char* affix;  // a suffix as "of ..."
  const char* base;
  std::vector<Change> changes;
  In games = In::Both;
  std::pair<std::int32_t, std::int32_t> toHit{0, 0};  // the second roll's range, where the power has one
  const char* spell = nullptr;                        // staff prefixes go on a staff with a spell
};

const std::vector<PowerCase>& Cases() {
  using F = FieldId;
  static const std::vector<PowerCase> cases = {
      {"Bronze", "Short Sword", {{F::PctToHit, By::Roll}}},
      {"Tin", "Short Sword", {{F::PctToHit, By::MinusRoll}}},
      {"Jagged", "Short Sword", {{F::PctDamage, By::Roll}}},
      {"Useless", "Short Sword", {{F::PctDamage, By::MinusRoll}}},
      {"Sharp", "Short Sword", {{F::PctDamage, By::Roll}, {F::PctToHit, By::ToHit}}, In::Both, {1, 5}},
      {"Clumsy", "Short Sword", {{F::PctDamage, By::MinusRoll}, {F::PctToHit, By::MinusToHit}}, In::Both, {6, 10}},
      {"Fine", "Quilted Armor", {{F::PctArmor, By::Roll}}},
      {"Vulnerable", "Quilted Armor", {{F::PctArmor, By::MinusRoll}}},
      {"Red", "Ring", {{F::ResFire, By::Roll}}},
      {"Blue", "Ring", {{F::ResLightning, By::Roll}}},
      {"White", "Ring", {{F::ResMagic, By::Roll}}},
      {"Topaz", "Ring", {{F::ResFire, By::Roll}, {F::ResLightning, By::Roll}, {F::ResMagic, By::Roll}}},
      {"Angel's", "Long Staff", {{F::SpellLevel, By::Roll}}, In::Both, {}, "Firebolt"},
      // The staff's 80 charges of Firebolt, twice over.
      {"Plentiful",
       "Long Staff",
       {{F::Charges, By::Set, 160}, {F::MaxCharges, By::Set, 160}},
       In::Both,
       {},
       "Firebolt"},
      {"Flaming",
       "Short Sword",
       {{F::MagicSpec2, By::Bits, 0x10}, {F::FireDamageMin, By::Set, 1}, {F::FireDamageMax, By::Set, 10}}},
      {"Lightning",
       "Short Sword",
       {{F::MagicSpec2, By::Bits, 0x20}, {F::LightningDamageMin, By::Set, 2}, {F::LightningDamageMax, By::Set, 20}}},
      {"of strength", "Short Sword", {{F::AddStr, By::Roll}}},
      {"of frailty", "Short Sword", {{F::AddStr, By::MinusRoll}}},
      {"of magic", "Short Sword", {{F::AddMag, By::Roll}}},
      {"of the fool", "Short Sword", {{F::AddMag, By::MinusRoll}}},
      {"of dexterity", "Short Sword", {{F::AddDex, By::Roll}}},
      {"of paralysis", "Short Sword", {{F::AddDex, By::MinusRoll}}},
      {"of zest", "Short Sword", {{F::AddVit, By::Roll}}},
      {"of illness", "Short Sword", {{F::AddVit, By::MinusRoll}}},
      {"of the sky",
       "Short Sword",
       {{F::AddStr, By::Roll}, {F::AddMag, By::Roll}, {F::AddDex, By::Roll}, {F::AddVit, By::Roll}}},
      {"of trouble",
       "Short Sword",
       {{F::AddStr, By::MinusRoll},
        {F::AddMag, By::MinusRoll},
        {F::AddDex, By::MinusRoll},
        {F::AddVit, By::MinusRoll}}},
      {"of pain", "Quilted Armor", {{F::DamageFromEnemies, By::Roll}}},
      {"of health", "Quilted Armor", {{F::DamageFromEnemies, By::MinusRoll}}},
      {"of the fox", "Quilted Armor", {{F::Life, By::Roll64}}},
      {"of the vulture", "Quilted Armor", {{F::Life, By::MinusRoll64}}},
      {"Spider's", "Ring", {{F::Mana, By::Roll64}}},
      {"Hyena's", "Ring", {{F::Mana, By::MinusRoll64}}},
      {"of sturdiness", "Short Sword", {{F::MaxDurability, By::PercentOfItself}, {F::Durability, By::PercentOfItself}}},
      // 100% less durability leaves the least, 1.
      {"of fragility", "Short Sword", {{F::MaxDurability, By::Set, 1}, {F::Durability, By::Set, 1}}},
      {"of the ages", "Short Sword", {{F::MaxDurability, By::Set, 255}, {F::Durability, By::Set, 255}}},
      {"of light", "Short Sword", {{F::LightRadius, By::Set, 2}}},
      {"of the dark", "Short Sword", {{F::LightRadius, By::Set, -4}}},
      {"of flame",
       "Short Bow",
       {{F::MagicSpec2, By::Bits, 0x08}, {F::FireDamageMin, By::Set, 1}, {F::FireDamageMax, By::Set, 3}}},
      {"of shock",
       "Short Bow",
       {{F::AddDamageKind, By::Bits, 0x02}, {F::LightningDamageMin, By::Set, 1}, {F::LightningDamageMax, By::Set, 6}}},
      {"of thorns", "Quilted Armor", {{F::AddDamageKind, By::Bits, 0x04}}},
      {"of corruption", "Short Sword", {{F::AddDamageKind, By::Bits, 0x08}}},
      {"of thieves", "Quilted Armor", {{F::AddDamageKind, By::Bits, 0x10}}},
      {"of the bear", "Short Sword", {{F::MagicSpec1, By::Bits, 0x08}}},
      {"of the bat", "Short Sword", {{F::MagicSpec1, By::Bits, 0x20}}},
      {"of vampires", "Short Sword", {{F::MagicSpec1, By::Bits, 0x40}}},
      {"of the leech", "Short Sword", {{F::MagicSpec1, By::Bits, 0x80}}},
      {"of blood", "Short Sword", {{F::CombatSpec, By::Bits, 0x01}}},
      {"of piercing", "Short Sword", {{F::Unknown356, By::Roll}}, In::Diablo},
      {"of piercing", "Short Sword", {{F::Unknown356, By::Set, 1}}, In::Hellfire},
      {"of bashing", "Short Sword", {{F::Unknown356, By::Set, 3}}, In::Hellfire},
      {"of readiness", "Short Sword", {{F::CombatSpec, By::Bits, 0x02}}},
      {"of swiftness", "Short Sword", {{F::CombatSpec, By::Bits, 0x04}}},
      {"of speed", "Short Sword", {{F::CombatSpec, By::Bits, 0x08}}},
      {"of haste", "Short Sword", {{F::CombatSpec, By::Bits, 0x10}}},
      {"of balance", "Quilted Armor", {{F::CombatSpec, By::Bits, 0x20}}},
      {"of stability", "Quilted Armor", {{F::CombatSpec, By::Bits, 0x40}}},
      {"of harmony", "Quilted Armor", {{F::CombatSpec, By::Bits, 0x80}}},
      {"of blocking", "Buckler", {{F::AddDamageKind, By::Bits, 0x01}}},
      {"of quality", "Short Sword", {{F::AddDamage2, By::Roll}}},
      {"Jester's", "Short Sword", {{F::HifOnly396, By::Bits, 0x08}}, In::Hellfire},
      {"Crystalline",
       "Short Sword",
       {{F::PctDamage, By::Crystalline}, {F::MaxDurability, By::MinusPercent}, {F::Durability, By::MinusPercent}},
       In::Hellfire},
      {"Doppelganger's",
       "Short Sword",
       {{F::HifOnly396, By::Bits, 0x10}, {F::PctDamage, By::Roll}, {F::PctToHit, By::ToHit}},
       In::Hellfire,
       {21, 30}},
      {"of devastation", "Short Sword", {{F::HifOnly396, By::Bits, 0x01}}, In::Hellfire},
      {"of decay", "Short Sword", {{F::HifOnly396, By::Bits, 0x02}, {F::PctDamage, By::Roll}}, In::Hellfire},
      {"of peril", "Short Sword", {{F::HifOnly396, By::Bits, 0x04}}, In::Hellfire},
  };
  return cases;
}

bool InGameOf(In games, ItemFormat game) { return games == In::Both || (games == In::Diablo) == (game == diablo); }

// What the power's rule makes of the field, from its value on the plain item.
std::int32_t Expected(const Change& change, std::int32_t plain, std::int32_t r, std::int32_t t) {
  switch (change.by) {
    case By::Roll: return plain + r;
    case By::MinusRoll: return plain - r;
    case By::Roll64: return plain + r * 64;
    case By::MinusRoll64: return plain - r * 64;
    case By::ToHit: return plain + t;
    case By::MinusToHit: return plain - t;
    case By::Set: return change.value;
    case By::Bits: return plain | change.value;
    case By::PercentOfItself: return plain + r * plain / 100;
    case By::MinusPercent: return std::max(1, plain - r * plain / 100);
    case By::Crystalline: return plain + 140 + 2 * r;
  }
  return 0;
}

// The fields an affix changes whatever its power: its byte, its name, the value slots, the price.
bool AffixOwnField(FieldId field) {
  switch (field) {
    case FieldId::Quality:
    case FieldId::IdentifiedName:
    case FieldId::Prefix:
    case FieldId::Suffix:
    case FieldId::Pfv:
    case FieldId::Sfv:
    case FieldId::Price: return true;
    default: return false;
  }
}

TEST(AffixPowers, EachChangesTheFieldsItsRuleNamesAtBothEndsOfItsRoll) {
  std::set<std::int32_t> powersSeen;
  for (const PowerCase& c : Cases()) {
    for (const ItemFormat game : {diablo, hellfire}) {
      if (!InGameOf(c.games, game)) continue;
      const std::int32_t base = BaseNamed(game, c.base);
      std::string_view name = c.affix;
      const AffixKind kind = name.substr(0, 3) == "of " ? AffixKind::Suffix : AffixKind::Prefix;
      const Found found = FindAffix(game, kind, name, base);
      ASSERT_TRUE(found.exact && found.matches.size() == 1) << c.affix;
      const Affix& affix = *AffixOf(kind, found.matches.front(), game);
      powersSeen.insert(affix.powerId);

      ItemChoices plainChoices = PlainChoices(game, base);
      // The base's own rolls stay at their most, so that only the affix's roll moves.
      plainChoices.armor = Roll::Most();
      if (c.spell) {
        plainChoices.spell = SpellNamed(game, c.spell);
        plainChoices.charges = Roll::Most();
      }
      // At a level the game draws the affix at, the plain item's too.
      ItemChoices magic = plainChoices;
      magic.affixes = {{kind, affix.index, std::nullopt, std::nullopt}};
      plainChoices.level = LeastLevel(magic);
      Made plain = Make(plainChoices);

      for (const bool most : {false, true}) {
        SCOPED_TRACE(std::string(GameName(game)) + " " + c.affix + (most ? " at its most" : " at its least"));
        ItemChoices choices = plainChoices;
        choices.quality = ItemQuality::Magic;
        choices.affixes = {{kind, affix.index, std::nullopt, std::nullopt}};
        choices.rolls = most ? Roll::Most() : Roll::Least();
        Made made = Make(choices);
        const std::int32_t r = most ? std::max(affix.param1, affix.param2) : affix.param1;
        const std::int32_t t = most ? c.toHit.second : c.toHit.first;

        EXPECT_EQ(made[FieldId::Quality], 1);
        EXPECT_EQ(made[kind == AffixKind::Prefix ? FieldId::Prefix : FieldId::Suffix], affix.powerId & 0xFF);
        EXPECT_EQ(made[FieldId::Pfv], most ? affix.maxGold : affix.minGold);
        EXPECT_EQ(made[FieldId::Sfv], affix.multiplier);
        for (const RecordField& field : RecordFields()) {
          if (!made.View().Has(field.id) || AffixOwnField(field.id) || field.kind == FieldKind::Name) continue;
          const auto change = std::find_if(c.changes.begin(), c.changes.end(),
                                           [&](const Change& named) { return named.field == field.id; });
          std::int32_t expected = plain[field.id];
          if (change != c.changes.end()) expected = Expected(*change, expected, r, t);
          if (field.size == 1) expected &= 0xFF;
          EXPECT_EQ(made[field.id], expected) << field.name;
        }
      }
    }
  }
  // Every power an affix of either game carries has its case.
  for (const ItemFormat game : {diablo, hellfire}) {
    for (const AffixKind kind : {AffixKind::Prefix, AffixKind::Suffix}) {
      for (const Affix& affix : Affixes(kind, game)) {
        EXPECT_TRUE(powersSeen.count(affix.powerId)) << affix.powerName << " (" << affix.name << ")";
      }
    }
  }
}

// Hellfire's elemental powers clear the other element's flag and damage; Diablo's keep both.
TEST(AffixPowers, HellfireClearsTheOtherElement) {
  for (const ItemFormat game : {diablo, hellfire}) {
    ItemChoices arrows =
        MagicChoices(game, BaseNamed(game, "Short Bow"), {Suffix(game, "flame"), Suffix(game, "shock")});
    arrows.force = true;
    Made bow = Make(arrows);
    const bool hellfireRules = game == hellfire;
    EXPECT_EQ(bow[FieldId::MagicSpec2] & 0x08, hellfireRules ? 0 : 0x08) << GameName(game);
    EXPECT_EQ(bow[FieldId::FireDamageMax], hellfireRules ? 0 : 3);
    EXPECT_EQ(bow[FieldId::AddDamageKind] & 0x02, 0x02);
    EXPECT_EQ(bow[FieldId::LightningDamageMax], 6);

    ItemChoices hits =
        MagicChoices(game, BaseNamed(game, "Short Sword"), {Prefix(game, "Lightning"), Prefix(game, "Flaming")});
    hits.force = true;
    Made sword = Make(hits);
    EXPECT_EQ(sword[FieldId::MagicSpec2], hellfireRules ? 0x10 : 0x30);
    EXPECT_EQ(sword[FieldId::LightningDamageMax], hellfireRules ? 0 : 20);
    EXPECT_EQ(sword[FieldId::FireDamageMax], 10);
  }
}

}  // namespace
