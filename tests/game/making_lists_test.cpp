// The choices the maker offers: what the game allows on a base, with ranges and texts, and names found
// as a user types them.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/oils.h"
#include "making_support.h"

using namespace kelvorn;

namespace {

// Looks up bases, affixes and uniques by name, then checks what the maker offers for the index
// found. AffixesFor and UniquesFor take such an index, and OfferNamed searches an affix list by
// kind and exact name. It hands back a pointer into that list, or null when the name is absent, so
// the list must outlive the pointer; a test that reads an offer's members keeps the list in a
// named vector. The last test pins the Find functions, on which BaseNamed and UniqueNamed rest, so
// a break there can show up in the other tests too.
const AffixOffer* OfferNamed(const std::vector<AffixOffer>& offers, AffixKind kind, std::string_view name) {
  for (const AffixOffer& offer : offers) {
    if (offer.affix->kind == kind && offer.affix->name == name) return &offer;
  }
  return nullptr;
}

TEST(MakingLists, OffersTheAffixesTheGameAllowsOnTheBaseWithRangesAndTexts) {
  // The last argument tells whether the item holds a spell, which changes the answer for staves
  // below.
  const std::vector<AffixOffer> sword = AffixesFor(diablo, BaseNamed(diablo, "Short Sword"), false);
  const AffixOffer* bronze = OfferNamed(sword, AffixKind::Prefix, "Bronze");
  // An assertion that stops the test, since the next lines read through the pointer.
  ASSERT_NE(bronze, nullptr);
  EXPECT_EQ(bronze->roll.least, 1);
  EXPECT_EQ(bronze->roll.most, 5);
  EXPECT_FALSE(bronze->toHit);
  EXPECT_EQ(bronze->leastText, "chance to hit : +1%");
  EXPECT_EQ(bronze->mostText, "chance to hit : +5%");
  const AffixOffer* kings = OfferNamed(sword, AffixKind::Prefix, "King's");
  ASSERT_NE(kings, nullptr);
  // King's rolls two values, so its offer carries a second range for to-hit; Bronze has one roll
  // and leaves toHit empty.
  ASSERT_TRUE(kings->toHit);
  EXPECT_EQ(kings->toHit->least, 76);
  EXPECT_EQ(kings->toHit->most, 100);
  // The text for the most takes the top of both ranges at once: 100 to hit and 175% damage.
  EXPECT_EQ(kings->mostText, "to hit: +100%, +175% damage");
  EXPECT_NE(OfferNamed(sword, AffixKind::Suffix, "haste"), nullptr);
  EXPECT_EQ(OfferNamed(sword, AffixKind::Suffix, "the whale"), nullptr);  // armour only
  EXPECT_EQ(OfferNamed(sword, AffixKind::Prefix, "Godly"), nullptr);

  // A staff with a spell takes prefixes only, charges among them; without one, no charges.
  const std::int32_t staff = BaseNamed(diablo, "Long Staff");
  const std::vector<AffixOffer> withSpell = AffixesFor(diablo, staff, true);
  const std::vector<AffixOffer> withoutSpell = AffixesFor(diablo, staff, false);
  EXPECT_NE(OfferNamed(withSpell, AffixKind::Prefix, "Plentiful"), nullptr);
  EXPECT_EQ(OfferNamed(withoutSpell, AffixKind::Prefix, "Plentiful"), nullptr);
  // An empty list would pass this as well; finding Plentiful in withSpell above rules that out.
  EXPECT_TRUE(std::none_of(withSpell.begin(), withSpell.end(),
                           [](const AffixOffer& offer) { return offer.affix->kind == AffixKind::Suffix; }));
  EXPECT_NE(OfferNamed(withoutSpell, AffixKind::Suffix, "wizardry"), nullptr);

  // A base that takes no affixes gives an empty list, be it a potion or a weapon such as the
  // Cleaver.
  EXPECT_TRUE(AffixesFor(diablo, BaseNamed(diablo, "Potion of Healing"), false).empty());
  EXPECT_TRUE(AffixesFor(diablo, BaseNamed(diablo, "Cleaver"), false).empty());
  // Hellfire's own prefixes.
  EXPECT_NE(OfferNamed(AffixesFor(hellfire, BaseNamed(hellfire, "Short Sword"), false), AffixKind::Prefix, "Jester's"),
            nullptr);
}

TEST(MakingLists, OffersUniquesSpellsAndOils) {
  const std::vector<std::int32_t> rings = UniquesFor(diablo, BaseNamed(diablo, "Ring"));
  EXPECT_NE(std::find(rings.begin(), rings.end(), UniqueNamed(diablo, "Ring of Engagement")), rings.end());
  // An absent index would pass here even for a misspelt name, but UniqueNamed fails the test
  // itself when it finds no exact match.
  EXPECT_EQ(std::find(rings.begin(), rings.end(), UniqueNamed(diablo, "The Mangler")), rings.end());
  const Unique& engagement = *UniqueOf(UniqueNamed(diablo, "Ring of Engagement"), diablo);
  // One entry for each power, in the order of the powers; an entry is empty where there is nothing
  // to choose.
  const std::vector<std::optional<RollRange>> rolls = UniqueRolls(diablo, engagement);
  // IPL_GETHIT(1,2); IPL_THORNS(1,3) rolls for nothing; IPL_SETAC(5,5); IPL_TARGAC(4,12), Diablo's
  // alone; IPL_INVCURS.
  ASSERT_EQ(rolls.size(), 5u);
  EXPECT_TRUE(rolls[0] && rolls[0]->least == 1 && rolls[0]->most == 2);
  EXPECT_FALSE(rolls[1]);
  // Both ends of IPL_SETAC(5,5) are 5, so there is no range to offer.
  EXPECT_FALSE(rolls[2]);
  EXPECT_TRUE(rolls[3] && rolls[3]->most == 12);
  // The power that Hellfire lacks still holds its place as an empty entry, so the positions match
  // the powers in both games.
  EXPECT_FALSE(UniqueRolls(hellfire, *UniqueOf(UniqueNamed(hellfire, "Ring of Engagement"), hellfire))[3]);

  // Compares the whole name and its case, unlike the Find functions, which accept any case.
  const auto named = [](const std::vector<SpellOffer>& spells, std::string_view name) {
    return std::any_of(spells.begin(), spells.end(), [&](const SpellOffer& spell) { return spell.name == name; });
  };
  EXPECT_TRUE(named(StaffSpells(diablo), "Firebolt"));
  EXPECT_FALSE(named(StaffSpells(diablo), "Identify"));
  EXPECT_FALSE(named(BookSpells(diablo), "Nova"));
  EXPECT_TRUE(named(BookSpells(hellfire), "Nova"));
  EXPECT_EQ(Oils().size(), 10u);
}

TEST(MakingLists, TellsWhatABaseTakesBesideItsAffixes) {
  struct Case {
    ItemFormat game;
    std::string_view base;
    BaseTakes::Spell spell;
    bool gold;
    bool oil;
  };
  // The two oil rows differ: Oil leaves its kind to be chosen, while Oil of Accuracy is a base of
  // its own with nothing to choose.
  const Case cases[] = {
      {diablo, "Short Sword", BaseTakes::Spell::None, false, false},
      {diablo, "Long Staff", BaseTakes::Spell::Staff, false, false},
      {hellfire, "Book of ", BaseTakes::Spell::Book, false, false},
      {diablo, "Gold", BaseTakes::Spell::None, true, false},
      {hellfire, "Oil", BaseTakes::Spell::None, false, true},
      {hellfire, "Oil of Accuracy", BaseTakes::Spell::None, false, false},
  };
  for (const Case& c : cases) {
    const BaseTakes takes = WhatBaseTakes(c.game, *BaseItemOf(BaseNamed(c.game, c.base), c.game));
    // The base is printed on failure, since the loop goes on and the line alone would not tell the
    // row.
    EXPECT_EQ(takes.spell, c.spell) << c.base;
    EXPECT_EQ(takes.gold, c.gold) << c.base;
    EXPECT_EQ(takes.oil, c.oil) << c.base;
  }
}

TEST(MakingLists, FindsNamesInAnyCaseByIndexAndOffersNearNames) {
  const Found shortSwords = FindBase(diablo, "short SWORD");
  EXPECT_TRUE(shortSwords.exact);
  EXPECT_EQ(shortSwords.matches, std::vector<std::int32_t>{114});  // the Warrior's is #1
  // An exact name can still give several indexes; BaseNamed picks among them by drop rate.
  EXPECT_EQ(FindBase(diablo, "Ring").matches, (std::vector<std::int32_t>{151, 152, 153}));
  const Found byIndex = FindBase(diablo, "#114");
  EXPECT_TRUE(byIndex.exact);
  EXPECT_EQ(byIndex.matches, std::vector<std::int32_t>{114});
  EXPECT_FALSE(FindBase(diablo, "#35").exact);  // an empty place
  // A name with its number, as the window's list writes it, names that base; with another's number,
  // none.
  struct Numbered {
    const char* name;
    std::vector<std::int32_t> matches;
  };
  // Number 1 reaches the Short Sword that the plain name leaves out. Numbers 2 and 999 belong to
  // no Short Sword, so those rows expect no match.
  const Numbered numbered[] = {
      {"Short Sword #1", {1}}, {"short sword #114", {114}}, {"Ring #152", {152}},
      {"Book of #109", {109}}, {"Short Sword #2", {}},      {"Short Sword #999", {}},
  };
  for (const Numbered& n : numbered) {
    EXPECT_EQ(FindBase(diablo, n.name).matches, n.matches) << n.name;
    // A wrong number must not fall back to near names: exact is true just when a match is
    // expected.
    EXPECT_EQ(FindBase(diablo, n.name).exact, !n.matches.empty()) << n.name;
  }
  // With no base called just "plate", the matches are names that contain the word, and exact is
  // false so that a caller can tell suggestions from an answer.
  const Found near = FindBase(diablo, "plate");
  EXPECT_FALSE(near.exact);
  EXPECT_EQ(near.matches.size(), 5u);  // Breast Plate, Plate Mail, Field Plate, Gothic Plate, Full Plate Mail

  // A suffix with or without its "of"; of two affixes of one name, the one the base takes.
  EXPECT_EQ(FindAffix(diablo, AffixKind::Suffix, "Of Haste", std::nullopt).matches, std::vector<std::int32_t>{90});
  EXPECT_EQ(FindAffix(diablo, AffixKind::Suffix, "haste", std::nullopt).matches, std::vector<std::int32_t>{90});
  // Without a base both affixes called Fine come back; the Buckler narrows 27 and 37 to 37.
  EXPECT_EQ(FindAffix(diablo, AffixKind::Prefix, "fine", std::nullopt).matches, (std::vector<std::int32_t>{27, 37}));
  EXPECT_EQ(FindAffix(diablo, AffixKind::Prefix, "fine", BaseNamed(diablo, "Buckler")).matches,
            std::vector<std::int32_t>{37});
  // A base does not always settle it: the Buckler takes both affixes called Crimson, so a caller
  // must be ready for more than one match.
  EXPECT_EQ(FindAffix(diablo, AffixKind::Prefix, "Crimson", BaseNamed(diablo, "Buckler")).matches,
            (std::vector<std::int32_t>{48, 49}));
  EXPECT_TRUE(FindAffix(hellfire, AffixKind::Prefix, "Jester's", std::nullopt).exact);
  // The same name is no exact match in Diablo, so the game passed in decides which affixes are
  // searched.
  EXPECT_FALSE(FindAffix(diablo, AffixKind::Prefix, "Jester's", std::nullopt).exact);

  EXPECT_TRUE(FindUnique(diablo, "the butcher's cleaver").exact);
  EXPECT_EQ(FindSpell(hellfire, "rage").matches.size(), 1u);
  EXPECT_TRUE(FindOil("oil of death").exact);
}

}  // namespace
