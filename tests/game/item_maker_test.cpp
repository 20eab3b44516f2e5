// The maker against the game's rules as worked through by hand: prices, names, the fields of books,
// staffs, uniques and gold, what it refuses and why, and what a forced choice makes anyway.

#include <gtest/gtest.h>

#include "game/game_values.h"
#include "game/item_names.h"
#include "items/encodings.h"
#include "making_support.h"

using namespace kelvorn;

namespace {

// The text is read back from the finished record, so a comparison covers the stored bytes and not
// only the name the maker built.
std::string NameOf(Made& made, FieldId field) { return ReadName(made.View().NameField(field)); }

// The starting Short Sword, worth 50: the base of the price examples.
constexpr std::int32_t warriorsSword = 1;

// The identified price is the base price times the sum of the affixes' multipliers, plus their
// added values. A negative sum divides instead, and a result below 1 becomes 1. The same numbers
// must come out in both games.
TEST(ItemMaker, PricesComeOutAsWorkedByHand) {
  for (const ItemFormat game : {diablo, hellfire}) {
    // "Bronze" (IPL_TOHIT 1..5, gold 100..500, x2) rolled 3: 100 + (400 * (100 * 2 / 4)) / 100 = 300,
    // and the price 2 * 50 + 300.
    Made bronze = Make(MagicChoices(game, warriorsSword, {Prefix(game, "Bronze", Roll::Of(3))}));
    // Pfv and Sfv hold the first affix's added value and multiplier, Pfn and Sfn the second's.
    // With one affix the second pair stays 0, and UnidPrice stays at the base's 50.
    EXPECT_EQ(bronze[FieldId::Pfv], 300);
    EXPECT_EQ(bronze[FieldId::Sfv], 2);
    EXPECT_EQ(bronze[FieldId::Pfn], 0);
    EXPECT_EQ(bronze[FieldId::Sfn], 0);
    EXPECT_EQ(bronze[FieldId::UnidPrice], 50);
    EXPECT_EQ(bronze[FieldId::Price], 400);
    EXPECT_EQ(bronze[FieldId::PctToHit], 3);

    // "Tin" alone divides by -3: 50 / -3 = -16, which makes the least price, 1.
    Made tin = Make(MagicChoices(game, warriorsSword, {Prefix(game, "Tin")}));
    EXPECT_EQ(tin[FieldId::Price], 1);

    // "Tin ... of vim": vim rolled 13 is worth 2600 in the second slot; -3 + 4 multiplies by 1. No
    // level of the game's gives both, so it is made anyway.
    ItemChoices tinOfVimChoices =
        MagicChoices(game, warriorsSword, {Prefix(game, "Tin"), Suffix(game, "vim", Roll::Of(13))});
    tinOfVimChoices.force = true;
    Made tinOfVim = Make(tinOfVimChoices);
    // The price adds the multipliers before it uses them: (-3 + 4) * 50 + 2600 = 2650. Dividing by
    // 3 first and multiplying by 4 afterwards would give another number.
    EXPECT_EQ(tinOfVim[FieldId::Sfv], -3);
    EXPECT_EQ(tinOfVim[FieldId::Pfn], 2600);
    EXPECT_EQ(tinOfVim[FieldId::Sfn], 4);
    EXPECT_EQ(tinOfVim[FieldId::Price], 2650);
    EXPECT_EQ(tinOfVim[FieldId::AddVit], 13);

    // "corruption" is worth -1000 whatever its roll: 2 * 50 - 1000 is below 1.
    Made corruption = Make(MagicChoices(game, warriorsSword, {Suffix(game, "corruption")}));
    // A suffix without a prefix fills the first pair of slots, so the slots follow the order in
    // which affixes are applied and not their kind. The sum of 100 - 1000 = -900 is then raised to
    // 1.
    EXPECT_EQ(corruption[FieldId::Pfv], -1000);
    EXPECT_EQ(corruption[FieldId::Price], 1);
  }
}

// A name that is too wide is rebuilt from the base's short name, and that second form is kept
// whatever its width. The cases cover names that fit, names that shorten, and names still too wide
// once shortened.
TEST(ItemMaker, NamesFollowTheWidthRule) {
  // The rule measures pixels, not characters. The widths noted in this test put the limit between
  // 106, which is kept whole, and 153, which is not.
  EXPECT_TRUE(NameTooLong("Bronze Short Sword"));  // 153 pixels
  EXPECT_FALSE(NameTooLong("Bronze Sword"));       // 103
  // The name is what shows before the item is identified, so it has no affix and no unique name in
  // it. A staff's spell stands in both names.
  struct NameCase {
    ItemChoices choices;
    const char* name;
    const char* identifiedName;
  };
  for (const ItemFormat game : {diablo, hellfire}) {
    // Bases are looked up by name in each game because the two tables do not share their numbers:
    // from Diablo's 83 on, the same item has a higher index in Hellfire.
    const std::int32_t shortSword = BaseNamed(game, "Short Sword");
    const std::int32_t fullPlate = BaseNamed(game, "Full Plate Mail");
    const std::int32_t longStaff = BaseNamed(game, "Long Staff");
    // The spell has to be set after the plain choices are made, so this case is built before the
    // table. It shows that a short form which is itself too wide is still the final name.
    ItemChoices chainStaff = PlainChoices(game, longStaff);
    chainStaff.spell = SpellNamed(game, "Chain Lightning");
    ItemChoices cleaver = UniqueChoices(game, BaseNamed(game, "Cleaver"), UniqueNamed(game, "The Butcher's Cleaver"));
    const NameCase cases[] = {
        {MagicChoices(game, shortSword, {Prefix(game, "Bronze")}), "Short Sword", "Bronze Sword"},
        {MagicChoices(game, shortSword, {Suffix(game, "vim")}), "Short Sword", "Sword of vim"},
        {MagicChoices(game, BaseNamed(game, "Dagger"), {Suffix(game, "vim")}), "Dagger", "Dagger of vim"},  // 106
        // 272 pixels: rebuilt from the short name, and kept at 197 without a second test.
        {MagicChoices(game, fullPlate, {Prefix(game, "Godly"), Suffix(game, "the whale")}), "Full Plate Mail",
         "Godly Plate of the whale"},
        // "Long Staff of Chain Lightning" is too wide, and so is "Staff of Chain Lightning".
        {chainStaff, "Staff of Chain Lightning", "Staff of Chain Lightning"},
        {cleaver, "Cleaver", "The Butcher's Cleaver"},
    };
    for (const NameCase& c : cases) {
      Made made = Make(c.choices);
      // The identified name labels a failure, since two of the cases share the plain name Short
      // Sword and the label tells them apart.
      EXPECT_EQ(NameOf(made, FieldId::Name), c.name) << c.identifiedName;
      EXPECT_EQ(NameOf(made, FieldId::IdentifiedName), c.identifiedName);
    }
  }
}

TEST(ItemMaker, BooksStaffsUniquesAndGoldTakeTheirFields) {
  for (const ItemFormat game : {diablo, hellfire}) {
    // The trailing space belongs to the base's name: the spell's name is put straight after it to
    // give the full title.
    ItemChoices bookChoices = PlainChoices(game, BaseNamed(game, "Book of "));
    bookChoices.spell = SpellNamed(game, "Firebolt");
    Made book = Make(bookChoices);
    EXPECT_EQ(NameOf(book, FieldId::Name), "Book of Firebolt");
    EXPECT_EQ(SpellId(book.View()), 1);
    // Firebolt asks for 15 magic here and again on the staff below. The book has the same price
    // identified or not, unlike the staff.
    EXPECT_EQ(book[FieldId::MagRequired], 15);
    EXPECT_EQ(book[FieldId::UnidPrice], 1000);
    EXPECT_EQ(book[FieldId::Price], 1000);
    EXPECT_EQ(book[FieldId::Graphic], 87);  // red, for a fire spell

    // A spell staff: charges 40..80 of Firebolt at 50 each, the charges' value Charges * 50 / 5 on
    // both prices; without a prefix the identified price is the least, 1.
    ItemChoices staffChoices = PlainChoices(game, BaseNamed(game, "Long Staff"));
    staffChoices.spell = SpellNamed(game, "Firebolt");
    // The roll is fixed inside the 40 to 80 range so that the prices below can be worked out.
    // These choices are used again for Plentiful, which therefore starts from the same 53 charges.
    staffChoices.charges = Roll::Of(53);
    Made staff = Make(staffChoices);
    // "Long Staff of Firebolt" is 167 pixels wide, "Staff of Firebolt" 126.
    EXPECT_EQ(NameOf(staff, FieldId::Name), "Staff of Firebolt");
    EXPECT_EQ(NameOf(staff, FieldId::IdentifiedName), "Staff of Firebolt");
    EXPECT_EQ(staff[FieldId::Charges], 53);
    EXPECT_EQ(staff[FieldId::MaxCharges], 53);
    EXPECT_EQ(staff[FieldId::MagRequired], 15);
    // The staff's own 100 plus the charges' value, 53 * 50 / 5 = 530.
    EXPECT_EQ(staff[FieldId::UnidPrice], 100 + 530);
    EXPECT_EQ(staff[FieldId::Price], 1);
    // A spell alone does not make a staff magic; its quality stays normal until a prefix is added.
    EXPECT_EQ(staff[FieldId::Quality], 0);

    // Plentiful doubles the charges after their value is counted.
    staffChoices.quality = ItemQuality::Magic;
    staffChoices.affixes = {Prefix(game, "Plentiful")};
    Made plentiful = Make(staffChoices);
    EXPECT_EQ(plentiful[FieldId::Charges], 106);
    EXPECT_EQ(plentiful[FieldId::MaxCharges], 106);
    EXPECT_EQ(plentiful[FieldId::UnidPrice], 630);
    // The multiplier works on the unidentified price with the charges' value in it, not on the
    // staff's bare 100: 2 * 630 + 2000 = 3260. Had the doubled charges been counted, the 630 would
    // be 100 + 1060.
    EXPECT_EQ(plentiful[FieldId::Price], 2 * 630 + 2000);
    EXPECT_EQ(NameOf(plentiful, FieldId::Name), "Staff of Firebolt");
    EXPECT_EQ(NameOf(plentiful, FieldId::IdentifiedName), "Plentiful Staff of Firebolt");

    // A unique: its price, number and powers; value slots 0/1 twice; full durability; Prefix and
    // Suffix none; CheckCode marked unique.
    Made mangler = Make(UniqueChoices(game, BaseNamed(game, "Large Axe"), UniqueNamed(game, "The Mangler")));
    EXPECT_EQ(mangler[FieldId::Quality], 2);
    // A unique's price is its own and is not worked out from multipliers and values. The
    // unidentified price is still that of the plain Large Axe.
    EXPECT_EQ(mangler[FieldId::Price], 2850);
    EXPECT_EQ(mangler[FieldId::UnidPrice], 750);
    EXPECT_EQ(mangler[FieldId::UniqueNumber], 36);
    EXPECT_EQ(mangler[FieldId::Pfv], 0);
    EXPECT_EQ(mangler[FieldId::Sfv], 1);
    EXPECT_EQ(mangler[FieldId::Pfn], 0);
    EXPECT_EQ(mangler[FieldId::Sfn], 1);
    EXPECT_EQ(mangler[FieldId::Prefix], 0xFF);
    EXPECT_EQ(mangler[FieldId::Suffix], 0xFF);
    EXPECT_EQ(mangler[FieldId::PctDamage], 200);
    EXPECT_EQ(mangler[FieldId::AddDex], -5);
    EXPECT_EQ(mangler[FieldId::AddMag], -5);
    // Mana is stored in 64ths of a point, so a loss of 10 points is -640 in the record.
    EXPECT_EQ(mangler[FieldId::Mana], -10 * 64);
    EXPECT_EQ(mangler[FieldId::Graphic], 144);
    EXPECT_EQ(mangler[FieldId::Durability], 40);
    EXPECT_EQ(mangler[FieldId::MaxDurability], 40);
    // The low six bits hold the level, here 2, which the maker picked because none was chosen.
    // 0x100 marks an ordinary drop and 0x200 a unique item.
    EXPECT_EQ(mangler[FieldId::CheckCode], 2 | 0x100 | 0x200);

    // Base 0 is gold in both games. Its amount is a choice of its own and cannot be left out.
    ItemChoices goldChoices = PlainChoices(game, 0);
    goldChoices.gold = 1500;
    Made gold = Make(goldChoices);
    // The amount is kept in the unidentified price while the identified one is 0. It also picks
    // the picture: 1500 gives 5 here, and 2600 gives 6 in the rebuild tests.
    EXPECT_EQ(gold[FieldId::UnidPrice], 1500);
    EXPECT_EQ(gold[FieldId::Price], 0);
    EXPECT_EQ(gold[FieldId::Graphic], 5);
    EXPECT_EQ(gold[FieldId::UseAllowed], 1);
  }
}

// A quest's base item is made into the unique that its seed numbers, so the seed must be the
// unique's index or a rebuild would give another item.
TEST(ItemMaker, AQuestUniqueTakesItsNumberForItsSeed) {
  for (const ItemFormat game : {diablo, hellfire}) {
    ItemChoices choices = UniqueChoices(game, BaseNamed(game, "Cleaver"), UniqueNamed(game, "The Butcher's Cleaver"));
    // A seed other than 0 shows that the choice gives way: The Butcher's Cleaver is unique 0, and
    // 0 is what must be stored.
    choices.seed = 777;
    Made cleaver = Make(choices);
    EXPECT_EQ(cleaver[FieldId::UniCode], 0);
    // Only the unique mark is set. The level bits and the 0x100 of an ordinary drop, both present
    // for The Mangler, are absent here.
    EXPECT_EQ(cleaver[FieldId::CheckCode], 0x200);
    EXPECT_EQ(cleaver[FieldId::AddStr], 10);
    EXPECT_EQ(cleaver[FieldId::MinDamage], 4);
    EXPECT_EQ(cleaver[FieldId::MaxDamage], 24);
    EXPECT_EQ(cleaver[FieldId::MaxDurability], 10);
  }
}

// CheckCode packs the level with the marks of how the item dropped, and UniCode holds the chosen
// seed unchanged. The choices are altered step by step, so the later checks still carry the
// earlier settings.
TEST(ItemMaker, CheckCodeAndSeedAreTheChoices) {
  ItemChoices choices = MagicChoices(diablo, BaseNamed(diablo, "Short Sword"), {Prefix(diablo, "King's")});
  choices.seed = 0x1234567;
  Made kings = Make(choices);
  EXPECT_EQ(kings[FieldId::UniCode], 0x1234567);
  EXPECT_EQ(kings[FieldId::CheckCode], 28 | 0x100);  // King's is found from level 28 on
  choices.level = 40;
  choices.uniqueMonster = true;
  choices.onlyGood = true;
  // A unique monster's drop carries 0x80 in place of 0x100, not beside it, and 0x40 marks good
  // affixes only. Level 40 is 0x28, so the whole is 0xE8.
  EXPECT_EQ(Make(choices)[FieldId::CheckCode], 40 | 0x80 | 0x40);
  choices.identified = false;
  EXPECT_EQ(Make(choices)[FieldId::Identified], 0);
}

TEST(ItemMaker, RollsTakeTheirEndsAndTheirOwnValues) {
  const std::int32_t shortSword = BaseNamed(diablo, "Short Sword");
  // King's: damage 151..175, and a chance to hit of 76..100.
  ItemChoices choices = MagicChoices(diablo, shortSword, {Prefix(diablo, "King's")});
  // Rolls that are not chosen come out at their most.
  EXPECT_EQ(Make(choices)[FieldId::PctDamage], 175);
  EXPECT_EQ(Make(choices)[FieldId::PctToHit], 100);
  // This sets the default for rolls without a value of their own; both of King's rolls move to the
  // low end.
  choices.rolls = Roll::Least();
  EXPECT_EQ(Make(choices)[FieldId::PctDamage], 151);
  EXPECT_EQ(Make(choices)[FieldId::PctToHit], 76);
  // An affix's own roll wins over the default, which is still the least here. King's makes two
  // separate draws, so the damage and the chance to hit are set apart from each other.
  choices.affixes[0].roll = Roll::Of(160);
  choices.affixes[0].toHitRoll = Roll::Of(80);
  EXPECT_EQ(Make(choices)[FieldId::PctDamage], 160);
  EXPECT_EQ(Make(choices)[FieldId::PctToHit], 80);

  // The armour roll, and the wear: a quarter of 16 plus one to that plus half of 16, less one.
  ItemChoices buckler = PlainChoices(diablo, BaseNamed(diablo, "Buckler"));
  EXPECT_EQ(Make(buckler)[FieldId::Armor], 5);
  buckler.armor = Roll::Of(2);
  // For a durability of 16 the wear runs from 16 / 4 + 1 = 5 to 16 / 4 + 16 / 2 = 12. This is the
  // lower end and the 12 below the upper, and neither may be refused. MaxDurability is not touched
  // by wear.
  buckler.worn = 5;
  EXPECT_EQ(Make(buckler)[FieldId::Armor], 2);
  EXPECT_EQ(Make(buckler)[FieldId::Durability], 5);
  EXPECT_EQ(Make(buckler)[FieldId::MaxDurability], 16);
  buckler.worn = 12;
  EXPECT_EQ(Make(buckler)[FieldId::Durability], 12);
}

// Each row is used twice: unforced, it must fail with exactly this reason; forced, it must report
// the same reason and still show the refused choice in the named field.
struct Refusal {
  const char* what;
  ItemChoices choices;
  std::string reason;  // each, in order, joined by "; "
  FieldId field;       // where the forced choice shows
  std::int32_t forced;
};

// The rows are built anew for each game because the bases, affixes and spells are looked up in
// that game's tables. The reasons and forced values must be the same in both.
std::vector<Refusal> Refusals(ItemFormat game) {
  const std::int32_t shortSword = BaseNamed(game, "Short Sword");
  const std::int32_t longStaff = BaseNamed(game, "Long Staff");
  std::vector<Refusal> refusals;
  refusals.push_back({"an affix of another kind",
                      MagicChoices(game, BaseNamed(game, "Quilted Armor"), {Suffix(game, "haste")}),
                      "'of haste' is not found on armour; it is found on weapons, staffs", FieldId::CombatSpec, 0x10});
  // The forced roll of 7 is stored as chosen and is not cut back to 5.
  refusals.push_back({"a roll outside its range", MagicChoices(game, shortSword, {Prefix(game, "Bronze", Roll::Of(7))}),
                      "'Bronze' rolls 1 to 5, not 7", FieldId::PctToHit, 7});
  // Both prefixes are applied in turn and the field keeps the later one. It holds the number of
  // the affix's power and not its table row: Tin is row 0, but its power is 1.
  refusals.push_back({"two prefixes", MagicChoices(game, shortSword, {Prefix(game, "Bronze"), Prefix(game, "Tin")}),
                      "'Bronze' and 'Tin' are two: an item has one prefix", FieldId::Prefix, 1});
  // No roll is chosen for vim, so the forced item takes its most, 15.
  refusals.push_back({"an evil prefix with a good suffix",
                      MagicChoices(game, shortSword, {Prefix(game, "Vicious"), Suffix(game, "vim")}),
                      "'Vicious' is evil and 'of vim' good: the game never puts them together", FieldId::AddVit, 15});
  refusals.push_back(
      {"a unique of another base", UniqueChoices(game, shortSword, UniqueNamed(game, "The Butcher's Cleaver")),
       "'The Butcher's Cleaver' is made from the base item 'Cleaver', not 'Short Sword'", FieldId::AddStr, 10});
  ItemChoices identify = PlainChoices(game, longStaff);
  identify.spell = SpellNamed(game, "Identify");
  refusals.push_back({"a spell the game puts on no staff", identify, "Identify is not a spell the game puts on staffs",
                      FieldId::Spell, 5});
  ItemChoices charges = PlainChoices(game, longStaff);
  charges.spell = SpellNamed(game, "Firebolt");
  charges.charges = Roll::Of(99);
  refusals.push_back({"charges outside their range", charges, "Charges rolls 40 to 80, not 99", FieldId::Charges, 99});
  // Short Sword has a durability of 24, so its wear runs from 24 / 4 + 1 = 7 to 24 / 4 + 24 / 2 =
  // 18, and 20 lies just outside.
  ItemChoices worn = PlainChoices(game, shortSword);
  worn.worn = 20;
  refusals.push_back({"wear the game does not draw", worn,
                      "The game wears 'Short Sword' down to 7 to 18 durability, not 20", FieldId::Durability, 20});
  ItemChoices wornUnique = UniqueChoices(game, BaseNamed(game, "Large Axe"), UniqueNamed(game, "The Mangler"));
  wornUnique.worn = 3;
  refusals.push_back({"a worn unique", wornUnique, "The game never wears a unique item down", FieldId::Durability, 3});
  ItemChoices gold = PlainChoices(game, 0);
  gold.gold = 6000;
  refusals.push_back({"too much gold", gold, "A pile of gold holds 1 to 5000, not 6000", FieldId::UnidPrice, 6000});
  // Forcing does not turn the base into its unique: the Cleaver stays a plain item of quality 0.
  refusals.push_back({"a quest's base without its unique", PlainChoices(game, BaseNamed(game, "Cleaver")),
                      "The game makes 'Cleaver' only into its unique item", FieldId::Quality, 0});
  ItemChoices armor = PlainChoices(game, BaseNamed(game, "Cap"));
  armor.armor = Roll::Of(9);
  refusals.push_back({"an armour roll outside its range", armor, "Armor rolls 1 to 3, not 9", FieldId::Armor, 9});
  // The level window: an affix's least level between half the bonus level and all of it, a
  // unique's at most the bonus level; an item of good affixes only takes none the game marks not
  // useful.
  const auto atLevel = [](ItemChoices choices, std::optional<std::int32_t> level, bool onlyGood = false) {
    // The choices come in by value, so the change is made to a copy that is handed back. An empty
    // level leaves the maker to find one.
    choices.level = level;
    choices.onlyGood = onlyGood;
    return choices;
  };
  // The CheckCode mark of a drop that is not a unique monster's. The rows below add the level in
  // the low bits, and 0x40 or 0x200 where they apply.
  const std::int32_t ordinary = 0x100;
  // The two level ranges do not meet. When forced, the maker takes 30, the higher of the two least
  // levels.
  refusals.push_back({"affixes no level gives together",
                      MagicChoices(game, BaseNamed(game, "Ring"), {Prefix(game, "Brass"), Suffix(game, "the zodiac")}),
                      "No level makes all of these: 'Brass' needs a level of 1 to 3, 'of the zodiac' of at least 30",
                      FieldId::CheckCode, ordinary | 30});
  // Tin's least level is 3, and half the drop's level, rounded down, may not pass it: 7 / 2 = 3
  // still fits, while 8 / 2 = 4 does not. Level 60 is far above that.
  refusals.push_back({"a prefix below the level", atLevel(MagicChoices(game, shortSword, {Prefix(game, "Tin")}), 60),
                      "'Tin' needs a level of 3 to 7, not 60", FieldId::CheckCode, ordinary | 60});
  refusals.push_back({"a prefix above the level", atLevel(MagicChoices(game, shortSword, {Prefix(game, "King's")}), 1),
                      "'King's' needs a level of at least 28, not 1", FieldId::CheckCode, ordinary | 1});
  // Even level 0 counts as 4 here, and half of that is 2, already past Brass's least level of 1.
  // No level is left, so the forced item falls back to level 1.
  ItemChoices brassOfAUniqueMonster = MagicChoices(game, shortSword, {Prefix(game, "Brass")});
  brassOfAUniqueMonster.uniqueMonster = true;
  refusals.push_back({"a prefix below every level of a unique monster's drop", brassOfAUniqueMonster,
                      "'Brass' is never on a unique monster's drop, which counts 4 levels higher than its own",
                      FieldId::CheckCode, 0x80 | 1});
  // No level is given, so that only the flag is refused; the forced item gets Tin's least level,
  // 3.
  refusals.push_back({"a bad prefix on an item of good affixes only",
                      atLevel(MagicChoices(game, shortSword, {Prefix(game, "Tin")}), std::nullopt, true),
                      "'Tin' is not one of the useful affixes that a drop of good affixes only takes",
                      FieldId::CheckCode, ordinary | 0x40 | 3});
  refusals.push_back({"a unique above the level",
                      atLevel(UniqueChoices(game, BaseNamed(game, "Long Sword"), UniqueNamed(game, "Ice Shank")), 1),
                      "'Ice Shank' needs a level of at least 3, not 1", FieldId::CheckCode, ordinary | 0x200 | 1});
  // Affixes where the game's rules have no place for them go on all the same.
  ItemChoices staffSuffix = MagicChoices(game, longStaff, {Suffix(game, "haste")});
  staffSuffix.spell = SpellNamed(game, "Firebolt");
  refusals.push_back({"a suffix on a staff with a spell", staffSuffix, "The game gives a staff with a spell no suffix",
                      FieldId::Suffix, 0x3A});
  // The prefix and the suffix together give one reason, not one apiece.
  refusals.push_back({"a prefix on a potion",
                      MagicChoices(game, BaseNamed(game, "Potion of Healing"),
                                   {Prefix(game, "Bronze", Roll::Of(3)), Suffix(game, "health")}),
                      "The game gives 'Potion of Healing' no prefix or suffix", FieldId::PctToHit, 3});
  // Two rules refuse this one, so the order in which the maker checks them is part of what is
  // tested.
  refusals.push_back(
      {"a prefix on a quest's unique item", MagicChoices(game, BaseNamed(game, "Cleaver"), {Prefix(game, "Jagged")}),
       "The game makes 'Cleaver' only into its unique item; The game gives 'Cleaver' no prefix or suffix",
       FieldId::Prefix, 2});
  ItemChoices plentiful = MagicChoices(game, longStaff, {Prefix(game, "Plentiful")});
  refusals.push_back({"spell charges on a staff without a spell", plentiful,
                      "'Plentiful' is found on staffs with a spell only", FieldId::Prefix, 15});
  return refusals;
}

TEST(ItemMaker, RefusesWhatTheGameNeverMakesAndForcedMakesItAnyway) {
  for (const ItemFormat game : {diablo, hellfire}) {
    // The row is taken by a reference that can be changed, because its choices are forced further
    // down after the unforced attempt.
    for (Refusal& refusal : Refusals(game)) {
      SCOPED_TRACE(std::string(GameName(game)) + ": " + refusal.what);
      try {
        MakeItem(refusal.choices);
        // This is reached only if no error was thrown. It records the failure without leaving the
        // test, so the forced half still runs.
        ADD_FAILURE() << "made";
      } catch (const UserError& error) {
        EXPECT_EQ(error.what(), "The game would never make this item: " + refusal.reason);
      }
      refusal.choices.force = true;
      Made made = Make(refusal.choices);
      std::string reasons;
      // The forced item keeps the reasons it was refused for. They are joined as in the table, so
      // a missing, extra or reordered one shows.
      for (const std::string& reason : made.item.refusals) reasons += (reasons.empty() ? "" : "; ") + reason;
      EXPECT_EQ(reasons, refusal.reason);
      EXPECT_EQ(made[refusal.field], refusal.forced);
    }
  }
}

// Without a level, the least at which the game makes the choices; a unique monster's drop counts
// four levels higher.
TEST(ItemMaker, TakesTheLeastLevelThatWorks) {
  struct Case {
    ItemChoices choices;
    bool uniqueMonster;
    std::int32_t level;
  };
  const std::int32_t sword = BaseNamed(diablo, "Short Sword"), ring = BaseNamed(diablo, "Ring");
  // King's needs 28, so a unique monster of level 24 is enough: 24 + 4 = 28. A plain item has no
  // affix to ask for more and takes 1.
  const Case cases[] = {
      {PlainChoices(diablo, sword), false, 1},
      {MagicChoices(diablo, sword, {Prefix(diablo, "Tin")}), false, 3},
      {MagicChoices(diablo, sword, {Prefix(diablo, "King's")}), false, 28},
      {MagicChoices(diablo, sword, {Prefix(diablo, "King's")}), true, 24},
      {MagicChoices(diablo, ring, {Suffix(diablo, "the zodiac")}), false, 30},
      {UniqueChoices(diablo, BaseNamed(diablo, "Long Sword"), UniqueNamed(diablo, "Ice Shank")), false, 3},
  };
  // The case is copied so that its choices can take the unique monster setting.
  for (Case c : cases) {
    c.choices.uniqueMonster = c.uniqueMonster;
    EXPECT_EQ(LeastLevel(c.choices), c.level);
    // The mask keeps the six level bits and drops the marks above them, so the level in the record
    // can be compared with the one LeastLevel finds.
    EXPECT_EQ(Make(c.choices)[FieldId::CheckCode] & 0x3F, c.level);
  }
}

// These choices leave nothing to build from, unlike the refusals above: forcing does not help, and
// the message comes without the opening about what the game would never make.
TEST(ItemMaker, ChoicesThatMakeNoItemAreErrors) {
  const std::int32_t shortSword = BaseNamed(diablo, "Short Sword");
  // Diablo's table ends at 155, so 156 lies past it, while 35 on the next line is inside the table
  // but holds no item. The two have different messages.
  ItemChoices noBase = PlainChoices(diablo, 156);
  ItemChoices emptyPlace = PlainChoices(diablo, 35);
  ItemChoices noAffix = MagicChoices(diablo, shortSword, {});
  // The affix is given by its index, with neither of its rolls chosen. It belongs to Hellfire's
  // table and is asked for in Diablo.
  ItemChoices hellfireAffix = MagicChoices(diablo, shortSword, {{AffixKind::Prefix, 84, std::nullopt, std::nullopt}});
  ItemChoices book = PlainChoices(diablo, BaseNamed(diablo, "Book of "));
  ItemChoices swordSpell = PlainChoices(diablo, shortSword);
  swordSpell.spell = 1;
  ItemChoices hellfireSpell = PlainChoices(diablo, BaseNamed(diablo, "Long Staff"));
  hellfireSpell.spell = 40;
  ItemChoices gold = PlainChoices(diablo, 0);
  ItemChoices level = PlainChoices(diablo, shortSword);
  // The level has six bits in CheckCode, so 63 is the highest. 64 would be 0x40, which there marks
  // a drop of good affixes only.
  level.level = 64;
  const std::pair<ItemChoices, const char*> cases[] = {
      {noBase, "Diablo has no base item #156"},
      {emptyPlace, "Base item #35 is an empty place in Diablo's table"},
      {noAffix, "A magic item needs a prefix or a suffix"},
      {hellfireAffix, "Diablo has no prefix #84"},
      {book, "'Book of ' needs its spell"},
      {swordSpell, "'Short Sword' takes no spell"},
      {hellfireSpell, "Diablo has no spell #40"},
      {gold, "'Gold' needs its amount"},
      {level, "Level 64 is outside 0 to 63"},
  };
  for (const auto& [choices, message] : cases) {
    // The table's entries are const, so the force flag is set on a copy.
    ItemChoices forced = choices;
    forced.force = true;
    try {
      MakeItem(forced);
      ADD_FAILURE() << message;
    } catch (const UserError& error) {
      // Both sides are C strings here, so the text has to be compared and not the pointers. The
      // refusal test can use plain equality because its expected side is a std::string.
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
