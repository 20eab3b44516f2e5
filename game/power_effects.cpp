/*
 * Applies one power of an affix or unique to an item that is being made. SavePower finds the
 * power's rule by its id, asks the decisions object for the roll, lets the rule's effect change
 * the item's fields, and then records the gold value and multiplier. PowerWork carries the item,
 * the parameters and the current roll into the effect, which may ask for a further roll of its
 * own. The order of the rolls is fixed: a discarded one where the rule has it, the main one, then
 * to-hit. The other public functions answer questions about rolls from the same tables without
 * touching an item.
 */
#include "game/power_effects.h"

#include <array>
#include <stdexcept>
#include <string>

#include "game/game_arithmetic.h"
#include "game/game_codes.h"
#include "game/powers.h"

namespace kelvorn {

namespace {

// Bits by the level of the power.
constexpr std::array<std::uint32_t, 4> attackSpeeds{codes::ISPL_QUICKATTACK, codes::ISPL_FASTATTACK,
                                                    codes::ISPL_FASTERATTACK, codes::ISPL_FASTESTATTACK};
// One level fewer than the attack speeds, so the two effects check different upper limits.
constexpr std::array<std::uint32_t, 3> recoverySpeeds{codes::ISPL_FASTRECOVER, codes::ISPL_FASTERRECOVER,
                                                      codes::ISPL_FASTESTRECOVER};

// Life and mana are kept in 64ths.
constexpr std::int32_t sixtyFourths = 64;

// One power being saved: the item, the power's parameters, its roll so far, and who decides rolls.
struct PowerWork {
  // The item, the power and the decisions are references, so this object must not outlive the
  // SavePower call that makes it. The request is a copy and can be altered freely.
  ItemUnderWay& item;
  const PowerSpec& power;
  RollRequest request;
  ItemDecisions& decisions;
  // SavePower fills this before it runs an effect; Reroll replaces it.
  std::int32_t r = 0;

  std::int32_t p1() const { return power.param1; }
  std::int32_t p2() const { return power.param2; }
  bool Hellfire() const { return item.Hellfire(); }

  // The roll again, which the power and its value then use.
  void Reroll() {
    // Changes the stored request, so a to-hit roll copied from it afterwards starts from the main
    // one.
    request.part = RollRequest::Part::Main;
    r = decisions.Roll(request);
  }
  // Works on a copy and returns its result without storing it, so `r` still holds the main roll
  // when the gold value is worked out.
  std::int32_t ToHitRoll(std::int32_t first, std::int32_t last) {
    RollRequest toHit = request;
    toHit.part = RollRequest::Part::ToHit;
    toHit.first = first;
    toHit.last = last;
    // A range of a single value leaves nothing to decide.
    toHit.matters = last > first;
    return decisions.Roll(toHit);
  }
  // Joins the bits as unsigned so that the top bit can be set too; bits already in the field stay.
  void AddBits(FieldId field, std::uint32_t bits) {
    item.Set(field, static_cast<std::int32_t>(static_cast<std::uint32_t>(item.Get(field)) | bits));
  }
};

using Effect = void (*)(PowerWork&);

// How the game's roll reaches the item, per game.
enum class RollUse : std::uint8_t { No, Yes, InDiablo, InHellfire };

struct PowerRule {
  std::int32_t power;
  // Says whether the roll reaches the item's fields, not whether one is drawn: SavePower draws it
  // regardless. InHellfire also tells SavePower that the power does nothing in Diablo.
  RollUse usesRoll;
  bool rerolls;  // rolls a second time (in the games where the power does anything)
  Effect effect;
};

// The further to-hit roll of IPL_TOHIT_DAMP and its Hellfire twin, chosen by the affix's param1.
struct ToHitRange {
  // Compared for equality with the power's first parameter; it is not a lower bound.
  std::int32_t param1;
  std::int32_t first;
  std::int32_t last;
};
constexpr ToHitRange toHitRanges[] = {
    {20, 1, 5},   {36, 6, 10},   {51, 11, 15},  {66, 16, 20},   {81, 21, 30},
    {96, 31, 40}, {111, 41, 50}, {126, 51, 75}, {151, 76, 100},
};
constexpr ToHitRange cursedToHitRanges[] = {{25, 1, 5}, {50, 6, 10}};

// Looks for an exact match: 36 finds 6 to 10, while 37 finds nothing and gives null.
template <std::size_t N>
const ToHitRange* ToHitRangeOf(std::int32_t param1, const ToHitRange (&ranges)[N]) {
  for (const ToHitRange& range : ranges) {
    if (range.param1 == param1) return &range;
  }
  return nullptr;
}

template <std::size_t N>
std::int32_t FurtherToHit(PowerWork& work, const ToHitRange (&ranges)[N]) {
  const ToHitRange* range = ToHitRangeOf(work.p1(), ranges);
  // The tables are meant to cover the parameters of the powers that come here, so a missing entry
  // is treated as a fault of the program and not as a roll of zero.
  if (range == nullptr) throw std::logic_error("no to-hit roll for param1 " + std::to_string(work.p1()));
  return work.ToHitRoll(range->first, range->last);
}

void ToHitAndDamage(PowerWork& work) {
  work.item.Add(FieldId::PctDamage, work.r);
  // This roll is asked for after the main one, and its range depends on the first parameter, not
  // on what was rolled.
  work.item.Add(FieldId::PctToHit, FurtherToHit(work, toHitRanges));
}

// Takes a percentage off the maximum and fills the current durability to the new maximum. With a
// maximum of 40 and a roll of 30, 12 is taken off and both become 28. A roll of 100 would leave 0,
// so the result is held at 1 or more.
void CursedDurability(PowerWork& work) {
  ItemUnderWay& item = work.item;
  const std::int32_t most = item.Get(FieldId::MaxDurability);
  std::int32_t lowered = Minus(most, DividedBy(Times(work.r, most), 100));
  if (lowered < 1) lowered = 1;
  item.Set(FieldId::MaxDurability, lowered);
  item.Set(FieldId::Durability, lowered);
}

// Elemental damage: a flag with its damage pair. Hellfire clears the other element's flag and pair.
void ElementalDamage(PowerWork& work, std::uint32_t flag, std::uint32_t otherFlag, FieldId min, FieldId max,
                     FieldId otherMin, FieldId otherMax) {
  ItemUnderWay& item = work.item;
  item.AddEffects(flag);
  // The pair is set and not added to, so a later power with the same element replaces the damage
  // of an earlier one.
  item.Set(min, work.p1());
  item.Set(max, work.p2());
  // In Hellfire the power saved last decides the element, while in Diablo both flags and both
  // pairs can stand side by side. The order in which powers are saved therefore matters here.
  if (work.Hellfire()) {
    item.SetEffects(item.Effects() & ~otherFlag);
    item.Set(otherMin, 0);
    item.Set(otherMax, 0);
  }
}

// Hellfire's special arrows and hits: two flags, the fire pair from the parameters, and a lightning
// pair that only names the variant.
void TwoElements(PowerWork& work, std::uint32_t flags, std::int32_t lightningMin) {
  ItemUnderWay& item = work.item;
  item.AddEffects(flags);
  item.Set(FieldId::FireDamageMin, work.p1());
  item.Set(FieldId::FireDamageMax, work.p2());
  // The number that tells the variants apart: 0 for IPL_FIREBALL, 1 for IPL_ADDACLIFE and 2 for
  // IPL_ADDMANAAC.
  item.Set(FieldId::LightningDamageMin, lightningMin);
  item.Set(FieldId::LightningDamageMax, 0);
}

// One roll serves all three fields. The sign is 1 or -1: a roll of 20 with -1 lowers each
// resistance by 20.
void Resistances(PowerWork& work, std::int32_t sign) {
  for (const FieldId field : {FieldId::ResFire, FieldId::ResLightning, FieldId::ResMagic}) {
    work.item.Add(field, Times(sign, work.r));
  }
}

// As with the resistances, the four attributes move by the same roll, up or down by the sign.
void Attributes(PowerWork& work, std::int32_t sign) {
  for (const FieldId field : {FieldId::AddStr, FieldId::AddMag, FieldId::AddDex, FieldId::AddVit}) {
    work.item.Add(field, Times(sign, work.r));
  }
}

// Does nothing in Diablo, so a rule may call it without testing the game itself.
void HellfireFlag(PowerWork& work, std::uint32_t bit) {
  if (work.Hellfire()) work.AddBits(FieldId::HifOnly396, bit);
}

// These shorthands make lambdas without captures, which turn into the plain function pointers that
// a rule holds. They take a bare field or bit name and are undefined again after the table.
#define ADD(field) [](PowerWork& w) { w.item.Add(FieldId::field, w.r); }
#define SUBTRACT(field) [](PowerWork& w) { w.item.Add(FieldId::field, Minus(0, w.r)); }
#define EFFECT(bit) [](PowerWork& w) { w.item.AddEffects(codes::bit); }
#define HELLFIRE_EFFECT(bit) [](PowerWork& w) { HellfireFlag(w, codes::bit); }
// The test for the game is inside the effect, so its rule must also say RollUse::InHellfire;
// otherwise the roll would be reported as mattering in Diablo.
#define HELLFIRE_SUBTRACT(field)                                 \
  [](PowerWork& w) {                                             \
    if (w.Hellfire()) w.item.Add(FieldId::field, Minus(0, w.r)); \
  }

// The order of the rows has no meaning, since PlaceRules files them by id. Each id should stand
// here once: of two rows with the same id the later would replace the earlier.
const PowerRule powerRules[] = {
    {codes::IPL_TOHIT, RollUse::Yes, false, ADD(PctToHit)},
    {codes::IPL_TOHIT_CURSE, RollUse::Yes, false, SUBTRACT(PctToHit)},
    {codes::IPL_DAMP, RollUse::Yes, false, ADD(PctDamage)},
    {codes::IPL_DAMP_CURSE, RollUse::Yes, false, SUBTRACT(PctDamage)},
    {codes::IPL_TOHIT_DAMP, RollUse::Yes, true, ToHitAndDamage},
    {codes::IPL_TOHIT_DAMP_CURSE, RollUse::Yes, false,
     [](PowerWork& w) {
       // Both rolls are taken off. With a first parameter of 25 the further roll is 1 to 5, so a 3
       // lowers the to-hit bonus by 3.
       w.item.Add(FieldId::PctDamage, Minus(0, w.r));
       w.item.Add(FieldId::PctToHit, Minus(0, FurtherToHit(w, cursedToHitRanges)));
     }},
    {codes::IPL_ACP, RollUse::Yes, false, ADD(PctArmor)},
    {codes::IPL_ACP_CURSE, RollUse::Yes, false, SUBTRACT(PctArmor)},
    {codes::IPL_FIRERES, RollUse::Yes, false, ADD(ResFire)},
    {codes::IPL_LIGHTRES, RollUse::Yes, false, ADD(ResLightning)},
    {codes::IPL_MAGICRES, RollUse::Yes, false, ADD(ResMagic)},
    {codes::IPL_ALLRES, RollUse::Yes, false,
     [](PowerWork& w) {
       Resistances(w, 1);
       for (const FieldId field : {FieldId::ResFire, FieldId::ResLightning, FieldId::ResMagic}) {
         // Runs after the roll is added: a resistance at -30 with a roll of 20 comes to -10 and is
         // then raised to 0. The powers for a single resistance have no such floor.
         if (w.item.Get(field) < 0) w.item.Set(field, 0);
       }
     }},
    // The spell level bonus is the low byte of its field, a signed byte; the byte after it stays.
    {codes::IPL_SPLLVLADD, RollUse::Yes, false,
     [](PowerWork& w) {
       const auto word = static_cast<std::uint32_t>(w.item.Get(FieldId::SpellLevel));
       // Replaces the low byte and does not add to it: 0x1203 with a roll of 5 becomes 0x1205, and
       // with a roll of -1 it becomes 0x12FF.
       w.item.Set(FieldId::SpellLevel,
                  static_cast<std::int32_t>((word & ~0xFFu) | (static_cast<std::uint32_t>(w.r) & 0xFFu)));
     }},
    {codes::IPL_CHARGES, RollUse::No, false,
     [](PowerWork& w) {
       w.item.Set(FieldId::Charges, Times(w.item.Get(FieldId::Charges), w.p1()));
       // Reads the product back, so the staff ends up full: 20 charges with a parameter of 3 give
       // 60 of 60.
       w.item.Set(FieldId::MaxCharges, w.item.Get(FieldId::Charges));
     }},
    {codes::IPL_FIREDAM, RollUse::No, false,
     [](PowerWork& w) {
       ElementalDamage(w, codes::ISPL_FIREDAM, codes::ISPL_LIGHTDAM, FieldId::FireDamageMin, FieldId::FireDamageMax,
                       FieldId::LightningDamageMin, FieldId::LightningDamageMax);
     }},
    {codes::IPL_LIGHTDAM, RollUse::No, false,
     [](PowerWork& w) {
       ElementalDamage(w, codes::ISPL_LIGHTDAM, codes::ISPL_FIREDAM, FieldId::LightningDamageMin,
                       FieldId::LightningDamageMax, FieldId::FireDamageMin, FieldId::FireDamageMax);
     }},
    {codes::IPL_STR, RollUse::Yes, false, ADD(AddStr)},
    {codes::IPL_STR_CURSE, RollUse::Yes, false, SUBTRACT(AddStr)},
    {codes::IPL_MAG, RollUse::Yes, false, ADD(AddMag)},
    {codes::IPL_MAG_CURSE, RollUse::Yes, false, SUBTRACT(AddMag)},
    {codes::IPL_DEX, RollUse::Yes, false, ADD(AddDex)},
    {codes::IPL_DEX_CURSE, RollUse::Yes, false, SUBTRACT(AddDex)},
    {codes::IPL_VIT, RollUse::Yes, false, ADD(AddVit)},
    {codes::IPL_VIT_CURSE, RollUse::Yes, false, SUBTRACT(AddVit)},
    {codes::IPL_ATTRIBS, RollUse::Yes, false, [](PowerWork& w) { Attributes(w, 1); }},
    {codes::IPL_ATTRIBS_CURSE, RollUse::Yes, false, [](PowerWork& w) { Attributes(w, -1); }},
    {codes::IPL_GETHIT_CURSE, RollUse::Yes, false, ADD(DamageFromEnemies)},
    {codes::IPL_GETHIT, RollUse::Yes, false, SUBTRACT(DamageFromEnemies)},
    {codes::IPL_LIFE, RollUse::Yes, false, [](PowerWork& w) { w.item.Add(FieldId::Life, Times(w.r, sixtyFourths)); }},
    {codes::IPL_LIFE_CURSE, RollUse::Yes, false,
     [](PowerWork& w) { w.item.Add(FieldId::Life, Times(Minus(0, w.r), sixtyFourths)); }},
    {codes::IPL_MANA, RollUse::Yes, false, [](PowerWork& w) { w.item.Add(FieldId::Mana, Times(w.r, sixtyFourths)); }},
    {codes::IPL_MANA_CURSE, RollUse::Yes, false,
     [](PowerWork& w) { w.item.Add(FieldId::Mana, Times(Minus(0, w.r), sixtyFourths)); }},
    {codes::IPL_DUR, RollUse::Yes, false,
     [](PowerWork& w) {
       // Worked out from the old maximum before either field changes. With a maximum of 40 and a
       // roll of 50 both fields gain 20, so a worn item keeps the same number of points missing.
       const std::int32_t more = DividedBy(Times(w.r, w.item.Get(FieldId::MaxDurability)), 100);
       w.item.Add(FieldId::MaxDurability, more);
       w.item.Add(FieldId::Durability, more);
     }},
    {codes::IPL_DUR_CURSE, RollUse::Yes, false, CursedDurability},
    {codes::IPL_INDESTRUCTIBLE, RollUse::No, false,
     [](PowerWork& w) {
       w.item.Set(FieldId::Durability, IndestructibleDurability);
       w.item.Set(FieldId::MaxDurability, IndestructibleDurability);
     }},
    {codes::IPL_LIGHT, RollUse::No, false, [](PowerWork& w) { w.item.Add(FieldId::LightRadius, w.p1()); }},
    {codes::IPL_LIGHT_CURSE, RollUse::No, false,
     [](PowerWork& w) { w.item.Add(FieldId::LightRadius, Minus(0, w.p1())); }},
    {codes::IPL_MULT_ARROWS, RollUse::No, false,
     [](PowerWork& w) {
       // In Diablo the power leaves the item's fields as they are.
       if (w.Hellfire()) w.item.AddEffects(codes::ISPL_MULT_ARROWS);
     }},
    {codes::IPL_FIRE_ARROWS, RollUse::No, false,
     [](PowerWork& w) {
       ElementalDamage(w, codes::ISPL_FIRE_ARROWS, codes::ISPL_LIGHT_ARROWS, FieldId::FireDamageMin,
                       FieldId::FireDamageMax, FieldId::LightningDamageMin, FieldId::LightningDamageMax);
     }},
    {codes::IPL_LIGHT_ARROWS, RollUse::No, false,
     [](PowerWork& w) {
       ElementalDamage(w, codes::ISPL_LIGHT_ARROWS, codes::ISPL_FIRE_ARROWS, FieldId::LightningDamageMin,
                       FieldId::LightningDamageMax, FieldId::FireDamageMin, FieldId::FireDamageMax);
     }},
    {codes::IPL_INVCURS, RollUse::No, false, [](PowerWork& w) { w.item.Set(FieldId::Graphic, w.p1()); }},
    {codes::IPL_THORNS, RollUse::No, false, EFFECT(ISPL_THORNS)},
    {codes::IPL_NOMANA, RollUse::No, false, EFFECT(ISPL_NOMANA)},
    {codes::IPL_NOHEALPLR, RollUse::No, false, EFFECT(ISPL_NOHEALPLR)},
    {codes::IPL_FIREBALL, RollUse::No, false,
     [](PowerWork& w) {
       if (w.Hellfire()) TwoElements(w, codes::ISPL_FIRE_ARROWS | codes::ISPL_LIGHT_ARROWS, 0);
     }},
    {codes::IPL_ABSHALFTRAP, RollUse::No, false, EFFECT(ISPL_ABSHALFTRAP)},
    {codes::IPL_KNOCKBACK, RollUse::No, false, EFFECT(ISPL_KNOCKBACK)},
    {codes::IPL_NOHEALMON, RollUse::No, false, EFFECT(ISPL_NOHEALMON)},
    {codes::IPL_STEALMANA, RollUse::No, false,
     [](PowerWork& w) {
       // Only 3 and 5 have a flag; another parameter changes nothing.
       if (w.p1() == 3) w.item.AddEffects(codes::ISPL_STEALMANA_3);
       if (w.p1() == 5) w.item.AddEffects(codes::ISPL_STEALMANA_5);
     }},
    {codes::IPL_STEALLIFE, RollUse::No, false,
     [](PowerWork& w) {
       if (w.p1() == 3) w.item.AddEffects(codes::ISPL_STEALLIFE_3);
       if (w.p1() == 5) w.item.AddEffects(codes::ISPL_STEALLIFE_5);
     }},
    // Diablo adds the roll; Hellfire sets the first parameter and uses no roll.
    {codes::IPL_TARGAC, RollUse::InDiablo, false,
     [](PowerWork& w) {
       if (w.Hellfire()) {
         w.item.Set(FieldId::Unknown356, w.p1());
       } else {
         w.item.Add(FieldId::Unknown356, w.r);
       }
     }},
    {codes::IPL_FASTATTACK, RollUse::No, false,
     [](PowerWork& w) {
       // Levels count from 1 and the array from 0, so level 1 takes entry 0. The test keeps a
       // parameter outside 1 to 4 from reading past the array.
       if (w.p1() >= 1 && w.p1() <= 4) w.item.AddEffects(attackSpeeds[static_cast<std::size_t>(w.p1() - 1)]);
     }},
    {codes::IPL_FASTRECOVER, RollUse::No, false,
     [](PowerWork& w) {
       // The same step with three levels, so a parameter of 4 does nothing here.
       if (w.p1() >= 1 && w.p1() <= 3) w.item.AddEffects(recoverySpeeds[static_cast<std::size_t>(w.p1() - 1)]);
     }},
    {codes::IPL_FASTBLOCK, RollUse::No, false, EFFECT(ISPL_FASTBLOCK)},
    {codes::IPL_DAMMOD, RollUse::Yes, false, ADD(AddDamage2)},
    {codes::IPL_RNDARROWVEL, RollUse::No, false, EFFECT(ISPL_RNDARROWVEL)},
    {codes::IPL_SETDAM, RollUse::No, false,
     [](PowerWork& w) {
       w.item.Set(FieldId::MinDamage, w.p1());
       w.item.Set(FieldId::MaxDamage, w.p2());
     }},
    {codes::IPL_SETDUR, RollUse::No, false,
     [](PowerWork& w) {
       w.item.Set(FieldId::Durability, w.p1());
       // The item starts with its full durability.
       w.item.Set(FieldId::MaxDurability, w.p1());
     }},
    {codes::IPL_NOMINSTR, RollUse::No, false, [](PowerWork& w) { w.item.Set(FieldId::StrRequired, 0); }},
    // Diablo gives the charges the spell's id, a fault of its own that the game keeps.
    {codes::IPL_SPELL, RollUse::No, false,
     [](PowerWork& w) {
       w.item.Set(FieldId::Spell, w.p1());
       w.item.Set(FieldId::MaxCharges, w.p2());
       w.item.Set(FieldId::Charges, w.Hellfire() ? w.p2() : w.p1());
     }},
    {codes::IPL_FASTSWING, RollUse::No, false, EFFECT(ISPL_FASTERATTACK)},
    {codes::IPL_ONEHAND, RollUse::No, false,
     [](PowerWork& w) { w.item.Set(FieldId::EquipPlace, codes::ILOC_ONEHAND); }},
    {codes::IPL_3XDAMVDEM, RollUse::No, false, EFFECT(ISPL_3XDAMVDEM)},
    {codes::IPL_ALLRESZERO, RollUse::No, false, EFFECT(ISPL_ALLRESZERO)},
    {codes::IPL_DRAINLIFE, RollUse::No, false, EFFECT(ISPL_DRAINLIFE)},
    {codes::IPL_RNDSTEALLIFE, RollUse::No, false, EFFECT(ISPL_RNDSTEALLIFE)},
    {codes::IPL_INFRAVISION, RollUse::No, false, EFFECT(ISPL_INFRAVISION)},
    {codes::IPL_SETAC, RollUse::Yes, false, [](PowerWork& w) { w.item.Set(FieldId::Armor, w.r); }},
    // Diablo's reads the finder's armour and dexterity; Hellfire's makes lightning arrows.
    {codes::IPL_ADDACLIFE, RollUse::No, false,
     [](PowerWork& w) {
       if (w.Hellfire()) {
         TwoElements(w, codes::ISPL_FIRE_ARROWS | codes::ISPL_LIGHT_ARROWS, 1);
       } else {
         // No number is worked out here, because it depends on the hero and not on the power's
         // parameters or roll.
         w.item.FromPlayer(FieldId::Life);
       }
     }},
    // Diablo's reads the finder's mana; Hellfire's makes charged bolts on a hit.
    {codes::IPL_ADDMANAAC, RollUse::No, false,
     [](PowerWork& w) {
       if (w.Hellfire()) {
         TwoElements(w, codes::ISPL_FIREDAM | codes::ISPL_LIGHTDAM, 2);
       } else {
         w.item.FromPlayer(FieldId::Armor);
       }
     }},
    {codes::IPL_FIRERESCLVL, RollUse::No, false, [](PowerWork& w) { w.item.FromPlayer(FieldId::ResFire); }},
    {codes::IPL_AC_CURSE, RollUse::Yes, false, SUBTRACT(Armor)},
    {codes::IPL_FIRERES_CURSE, RollUse::InHellfire, false, HELLFIRE_SUBTRACT(ResFire)},
    {codes::IPL_LIGHTRES_CURSE, RollUse::InHellfire, false, HELLFIRE_SUBTRACT(ResLightning)},
    {codes::IPL_MAGICRES_CURSE, RollUse::InHellfire, false, HELLFIRE_SUBTRACT(ResMagic)},
    {codes::IPL_ALLRES_CURSE, RollUse::InHellfire, false,
     [](PowerWork& w) {
       if (w.Hellfire()) Resistances(w, -1);
     }},
    {codes::IPL_DEVASTATION, RollUse::No, false, HELLFIRE_EFFECT(ISPLHF_DEVASTATION)},
    {codes::IPL_DECAY, RollUse::InHellfire, false,
     [](PowerWork& w) {
       if (!w.Hellfire()) return;
       // The flag and the damage bonus go together; the early return keeps both out of Diablo,
       // where HellfireFlag alone would stop just the flag.
       HellfireFlag(w, codes::ISPLHF_DECAY);
       w.item.Add(FieldId::PctDamage, w.r);
     }},
    {codes::IPL_PERIL, RollUse::No, false, HELLFIRE_EFFECT(ISPLHF_PERIL)},
    {codes::IPL_JESTERS, RollUse::No, false, HELLFIRE_EFFECT(ISPLHF_JESTERS)},
    {codes::IPL_CRYSTALLINE, RollUse::InHellfire, false,
     [](PowerWork& w) {
       if (!w.Hellfire()) return;
       // One roll feeds both halves of the bargain: a roll of 30 adds 200 percent damage and takes
       // 30 percent off the durability.
       w.item.Add(FieldId::PctDamage, Plus(140, Times(2, w.r)));
       CursedDurability(w);
     }},
    {codes::IPL_DOPPELGANGER, RollUse::InHellfire, true,
     [](PowerWork& w) {
       if (!w.Hellfire()) return;
       HellfireFlag(w, codes::ISPLHF_DOPPELGANGER);
       // Shares the effect of IPL_TOHIT_DAMP, with its further to-hit roll, so the first parameter
       // must be one listed in toHitRanges.
       ToHitAndDamage(w);
     }},
    {codes::IPL_ACDEMON, RollUse::No, false, HELLFIRE_EFFECT(ISPLHF_ACDEMON)},
    {codes::IPL_ACUNDEAD, RollUse::No, false, HELLFIRE_EFFECT(ISPLHF_ACUNDEAD)},
    // These move life and mana by the finder's own.
    {codes::IPL_MANATOLIFE, RollUse::No, false,
     [](PowerWork& w) {
       if (!w.Hellfire()) return;
       // The fields are handed over in the opposite order to IPL_LIFETOMANA.
       w.item.FromPlayer(FieldId::Mana);
       w.item.FromPlayer(FieldId::Life);
     }},
    {codes::IPL_LIFETOMANA, RollUse::No, false,
     [](PowerWork& w) {
       if (!w.Hellfire()) return;
       w.item.FromPlayer(FieldId::Life);
       w.item.FromPlayer(FieldId::Mana);
     }},
};

#undef ADD
#undef SUBTRACT
#undef EFFECT
#undef HELLFIRE_EFFECT
#undef HELLFIRE_SUBTRACT

// Power ids are signed bytes; those without a rule change nothing.
constexpr std::int32_t lowestPowerId = -128;
using RulesById = std::array<const PowerRule*, 256>;

// Shifts ids by 128 to make places: -128 goes to 0, -1 to 127 and 127 to 255. Places without a
// rule stay null, and the pointers stay good because powerRules lasts as long as the program.
RulesById PlaceRules() {
  RulesById byId{};
  for (const PowerRule& rule : powerRules) {
    byId[static_cast<std::size_t>(rule.power - lowestPowerId)] = &rule;
  }
  return byId;
}

const PowerRule* RuleOf(std::int32_t id) {
  static const RulesById rules = PlaceRules();
  // Tested before the shift, so an id outside a signed byte gives null and does not index past the
  // array.
  if (id < lowestPowerId || id >= lowestPowerId + static_cast<std::int32_t>(rules.size())) return nullptr;
  return rules[static_cast<std::size_t>(id - lowestPowerId)];
}

bool UsesRollIn(RollUse use, ItemFormat game) {
  switch (use) {
    case RollUse::Yes: return true;
    case RollUse::InDiablo: return game == ItemFormat::Itm;
    case RollUse::InHellfire: return game == ItemFormat::Hif;
    case RollUse::No: break;
  }
  return false;
}

}  // namespace

RollRange PowerRollRange(const PowerSpec& power) { return {power.param1, RollMost(power.param1, power.param2)}; }

// Must name the same powers as the effects that call FurtherToHit; an effect that starts to use it
// needs a case here too. Where FurtherToHit would throw for an unlisted parameter, this gives no
// range.
std::optional<RollRange> SecondRollRange(const PowerSpec& power, ItemFormat game) {
  constexpr std::int32_t toHitAndDamage = codes::IPL_TOHIT_DAMP;
  constexpr std::int32_t cursed = codes::IPL_TOHIT_DAMP_CURSE;
  constexpr std::int32_t doppelganger = codes::IPL_DOPPELGANGER;
  const ToHitRange* range = nullptr;
  // The Doppelganger power returns early in Diablo and never reaches its second roll there.
  if (power.id == toHitAndDamage || (power.id == doppelganger && game == ItemFormat::Hif)) {
    range = ToHitRangeOf(power.param1, toHitRanges);
  } else if (power.id == cursed) {
    range = ToHitRangeOf(power.param1, cursedToHitRanges);
  }
  if (range == nullptr) return std::nullopt;
  return RollRange{range->first, range->last};
}

bool PowerUsesRoll(std::int32_t id, ItemFormat game) {
  const PowerRule* rule = RuleOf(id);
  return rule != nullptr && UsesRollIn(rule->usesRoll, game);
}

// A range of one value leaves no choice. Otherwise the roll matters if it reaches a field or moves
// the price: a power that ignores its roll still counts when its gold runs from 100 to 200.
bool RollMatters(const PowerSpec& power, ItemFormat game) {
  if (power.param2 <= power.param1) return false;
  return PowerUsesRoll(power.id, game) || power.minGold != power.maxGold;
}

// Places the gold value as far along its range as the roll is along its own, in whole percents.
// For a roll of 3 in 1 to 5 and gold of 100 to 200, 2 of 4 steps are 50 percent, which gives 150.
std::int32_t AffixValue(std::int32_t roll, const PowerSpec& power) {
  // Equal parameters would make the divisor below zero steps wide, so this return also guards the
  // division.
  if (power.param1 == power.param2 || power.minGold == power.maxGold) return power.minGold;
  const std::int32_t percent = DividedBy(Times(100, Minus(roll, power.param1)), Minus(power.param2, power.param1));
  return Plus(power.minGold, DividedBy(Times(Minus(power.maxGold, power.minGold), percent), 100));
}

// Call once for each power, in the order the item gets them, because the effects build on the
// fields left by earlier ones and the gold values fill their places in turn.
void SavePower(ItemUnderWay& item, const PowerSpec& power, RollRequest::Of of, std::size_t place,
               ItemDecisions& decisions) {
  const PowerRule* rule = RuleOf(power.id);
  // Where the power does nothing in this game it rolls only once, for its value.
  const bool active = rule != nullptr && (rule->usesRoll != RollUse::InHellfire || item.Hellfire());
  const bool rerolls = active && rule->rerolls;
  // The discarded roll never matters, since its result is thrown away; it is still asked for, so
  // that the rolls after it keep their place.
  RollRequest request{of,           rerolls ? RollRequest::Part::Discarded : RollRequest::Part::Main,
                      place,        power.param1,
                      power.param2, !rerolls && RollMatters(power, item.Game())};
  PowerWork work{item, power, request, decisions};
  // Asked for even when the id has no rule or the effect ignores the roll, because the gold value
  // below is still taken from it.
  work.r = decisions.Roll(request);
  if (rerolls) {
    // Has to be set before Reroll sends the request; until now it was false for the discarded
    // roll.
    work.request.matters = RollMatters(power, item.Game());
    work.Reroll();
  }
  if (rule != nullptr) rule->effect(work);

  // Uses the main roll, after any reroll; a to-hit roll has no part in the price.
  const std::int32_t value = AffixValue(work.r, power);
  // The first power to leave a value or a multiplier that is not zero takes Pfv and Sfv, and the
  // next goes to Pfn and Sfn. Testing both fields means that a power worth 0 gold with a
  // multiplier still holds its place. A third power would overwrite the second pair.
  if (item.Get(FieldId::Pfv) != 0 || item.Get(FieldId::Sfv) != 0) {
    item.Set(FieldId::Pfn, value);
    item.Set(FieldId::Sfn, power.multiplier);
  } else {
    item.Set(FieldId::Pfv, value);
    item.Set(FieldId::Sfv, power.multiplier);
  }
}

}  // namespace kelvorn
