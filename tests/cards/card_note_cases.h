/*
 * Pairs items with the exact notes expected for them, from lost lines to powers that write
 * nothing. Builders start from an identified item and add fields in layers, and each case changes
 * the result where its note needs it. A case keeps a function rather than an item, so no item is
 * built until that function is called with a game format. The two lists can differ in substance
 * and not only in labels, because the main window cannot show every loaded value and then works
 * with another one. The table is made at the first call.
 */
#pragma once
// One table of items that each give the card's notes: worded with the field names, as the command
// line words them, and with the main window's labels, as the card window words them. Codes are
// written with the shipped catalogue's lines.

#include <functional>
#include <string>
#include <vector>

#include "cards/test_item.h"

namespace kelvorn::card_note_cases {

using F = FieldId;

// The strength requirement of 18 passes to the items built on this sword, and cases rest on it: it
// is the line that the full box loses, and it contradicts the "no strength requirement" power. A
// case that needs another value has to overwrite it.
inline TestItem Sword(ItemFormat format, std::int32_t quality) {
  TestItem sword = Identified(format, quality);
  sword.Set({{F::ItemType, 1},
             {F::ItemClass, 1},
             {F::MinDamage, 2},
             {F::MaxDamage, 6},
             {F::Durability, 18},
             {F::MaxDurability, 20},
             {F::StrRequired, 18}});
  return sword.Named(F::Name, "Short Sword").Named(F::IdentifiedName, "Short Sword of the Bear");
}

// Being a sword underneath, it has three lines before a power is added: damage, charges and the
// requirement. Two powers are therefore enough to pass the box's four. Charges and MaxCharges
// differ so that a text shows which of the two it prints.
inline TestItem Staff(ItemFormat format) {
  TestItem staff = Sword(format, 1);
  staff.Set({{F::ItemType, 10}, {F::MagicStuff, 0x17}, {F::Charges, 5}, {F::MaxCharges, 10}});
  return staff;
}

inline TestItem Potion(ItemFormat format) {
  TestItem potion = Identified(format, 0);
  potion.Set({{F::ItemType, 0}, {F::MagicStuff, 0x03}});
  return potion.Named(F::Name, "Potion of Healing").Named(F::IdentifiedName, "Potion of Healing");
}

// A prefix of 0xFF means no power, which is how the cases about a suffix alone use it. MagicStuff
// 0x19 prints no misc lines, and the ring has no base line, so a power on it has no text before
// it.
inline TestItem MagicRing(ItemFormat format, std::int32_t prefix, FieldValues fields = {}) {
  TestItem ring = Identified(format, 1);
  // The caller's fields are set last, so they can add a suffix or replace what the ring was given.
  ring.Set({{F::ItemType, 12}, {F::MagicStuff, 0x19}, {F::Prefix, prefix}}).Set(fields);
  return ring;
}

// The number picks the unique, not the name: each item made here is called "Ring of Truth", yet
// number 0x1F is reported as "The Falcon's Talon".
inline TestItem Unique(ItemFormat format, std::int32_t number, FieldValues fields = {}) {
  TestItem ring = Identified(format, 2);
  ring.Set({{F::ItemType, 12}, {F::UniqueNumber, number}}).Set(fields);
  return ring.Named(F::IdentifiedName, "Ring of Truth");
}

// Filled by position: a member put in between would shift the values of the entries below, so a
// new one belongs at the end with a default, as inWindow has.
struct NoteCase {
  const char* what;
  ItemFormat format;
  // The expected texts name the game, so they hold only when this is called with the format of the
  // same case.
  std::function<TestItem(ItemFormat)> item;
  std::vector<FieldId> fields;           // of the card's first note
  std::vector<std::string> notes;        // every note of the card, by field names
  // AddStr becomes "+/- Str" here and Life "+/- Health". There can also be more notes than by
  // field names, as for the life beyond its box: the window takes 0 for it, and that 0 earns a
  // note of its own.
  std::vector<std::string> windowNotes;  // every note in the card window, by labels
  bool inWindow = true;                  // false: the main window cannot hold such an item
};

// Inline, so the files that include this header share one table. The local static is built at the
// first call, so other static objects can ask for it during start-up whatever the order of
// initialisation.
inline const std::vector<NoteCase>& Cases() {
  // One-byte codes are written with two hexadecimal digits and, where the catalogue has one, a
  // name ("Spell 00 - None"); wider values carry a "$", as $1F4 for 500.
  static const std::vector<NoteCase> cases = {
      {"lines lost past the fourth",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // The lines come to damage, charges, "+5 to strength", "+6 to magic" and then "Required:
         // 18 Str", the fifth. The note points at all three requirement fields because that one
         // line is made from them together.
         return Staff(f).Set({{F::Prefix, 0x13}, {F::AddStr, 5}, {F::Suffix, 0x15}, {F::AddMag, 6}});
       },
       {F::StrRequired, F::MagRequired, F::DexRequired},
       {"The game's box holds 4 lines under the name, so it never shows \"Required: 18 Str\"."},
       {"The game's box holds 4 lines under the name, so it never shows \"Required: 18 Str\"."}},
      {"upper misc id bytes hide the misc lines",
       ItemFormat::Hif,
       [](ItemFormat f) { return Potion(f).Set(F::Unknown250, 1); },
       {F::MagicStuff, F::Unknown250},
       {"The game's misc id takes Unknown250 as its upper bytes, which makes it $10003, not MagicStuff 03 - Potion of "
        "Healing: the game leaves out \"recover partial life\" and \"Right click to use\"."},
       {"The game's misc id takes \"Unknown values\" box 26 as its upper bytes, which makes it $10003, not Magic Stuff "
        "03 - Potion of Healing: the game leaves out \"recover partial life\" and \"Right click to use\"."}},
      {"upper misc id bytes hide the charges",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // The bytes stack above the 0x17 of MagicStuff: 2 from Unknown249 as 0x200 and 0x80 from
         // Unknown251 as 0x80000000, together $80000217. Unknown250, the byte between them, stays
         // 0 and so goes unmentioned.
         return Staff(f).Set({{F::Unknown249, 2}, {F::Unknown251, 0x80}});
       },
       {F::MagicStuff, F::Unknown249, F::Unknown251},
       {"The game's misc id takes Unknown249 and Unknown251 as its upper bytes, which makes it $80000217, not "
        "MagicStuff 17 - Staff (casts its spell, charges): the game leaves out \"Charges: 5/10\"."},
       {"The game's misc id takes \"Unknown values\" box 20 and \"Unknown values\" box 22 as its upper bytes, which "
        "makes it $80000217, not Magic Stuff 17 - Staff (casts its spell, charges): the game leaves out \"Charges: "
        "5/10\"."}},
      {"upper spell id bytes hide the spell name",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // Suffix 0x42 is what prints a spell with its charges, so without it there would be no
         // name to lose. Unknown254 is the third byte of the spell id: 1 there adds 0x10000 to
         // spell 3, which gives $10003.
         return Staff(f).Set({{F::Suffix, 0x42}, {F::Spell, 0x03}, {F::Unknown254, 1}});
       },
       {F::Spell, F::Unknown254},
       {"The game's spell id takes Unknown254 as its upper bytes, which makes it $10003, not Spell 03 - Lightning: the "
        "game's spell table has no name that far, and the game prints whatever lies past its end in place of "
        "\"Lightning\"; the game's behaviour here is not known for certain."},
       {"The game's spell id takes \"Unknown values\" box 29 as its upper bytes, which makes it $10003, not Spell 03 - "
        "Lightning: the game's spell table has no name that far, and the game prints whatever lies past its end in "
        "place of \"Lightning\"; the game's behaviour here is not known for certain."}},
      {"a spell without a name",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // The catalogue has a name for code 00, but the game's own table does not. The two blanks
         // in "10  charges" mark where the spell would stand; 10 is MaxCharges, not the 5 in
         // Charges.
         return Staff(f).Set({{F::Suffix, 0x42}, {F::Spell, 0x00}});
       },
       {F::Spell},
       {"Spell 00 - None has no name in Diablo's spell table: the game prints whatever it finds there, which the card "
        "leaves out of \"10  charges\"; the game's behaviour here is not known for certain."},
       {"Spell 00 - None has no name in Diablo's spell table: the game prints whatever it finds there, which the card "
        "leaves out of \"10  charges\"; the game's behaviour here is not known for certain."}},
      {"a spell of Hellfire's in a Diablo item",
       ItemFormat::Itm,
       [](ItemFormat f) {
         return Staff(f).Set({{F::Suffix, 0x42}, {F::Spell, 0x33}});
       },
       {F::Spell},
       {"Spell 33 has no name in Diablo's spell table: the game prints whatever it finds there, which the card leaves "
        "out of \"10  charges\"; the game's behaviour here is not known for certain."},
       {"Spell 33 has no name in Diablo's spell table: the game prints whatever it finds there, which the card leaves "
        "out of \"10  charges\"; the game's behaviour here is not known for certain."}},
      {"prefix 00 on a normal item",
       ItemFormat::Itm,
       [](ItemFormat f) { return Sword(f, 0).Set(F::Prefix, 0x00); },
       {F::Prefix, F::Quality},
       {"Prefix 00 - +% chance to hit on a normal item is still a power to the game: it prints \"chance to hit : "
        "+0%\". The code for no power is FF - None (no power)."},
       {"Prefix 00 - +% chance to hit on a normal item is still a power to the game: it prints \"chance to hit : "
        "+0%\". The code for no power is FF - None (no power)."}},
      {"suffix 00 on a normal item",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // PctToHit at 4 makes the printed text "+4%", where the prefix case leaves the field at 0
         // and gets "+0%": the note comes from code 00 on a normal item, not from the amount.
         return Sword(f, 0).Set({{F::Suffix, 0x00}, {F::PctToHit, 4}});
       },
       {F::Suffix, F::Quality},

       {"Suffix 00 - +% chance to hit on a normal item is still a power to the game: it prints \"chance to hit : "
        "+4%\". The code for no power is FF - None (no power)."},
       {"Sufix 00 - +% chance to hit on a normal item is still a power to the game: it prints \"chance to hit : +4%\". "
        "The code for no power is FF - None (no power)."}},
      {"a power byte without a text",
       ItemFormat::Itm,
       [](ItemFormat f) { return MagicRing(f, 0x0C); },
       {F::Prefix},

       {"Prefix 0C - Spell cost (no effect in the game) has no text of its own in Diablo: the game prints \"Another "
        "ability (NW)\"."},
       {"Prefix 0C - Spell cost (no effect in the game) has no text of its own in Diablo: the game prints \"Another "
        "ability (NW)\"."}},
      {"a power byte past the power table",
       ItemFormat::Hif,
       [](ItemFormat f) { return MagicRing(f, 0xFF).Set(F::Suffix, 0xA0); },
       {F::Suffix},
       {"Suffix A0 has no text of its own in Hellfire: the game prints \"Another ability (NW)\"."},
       {"Sufix A0 has no text of its own in Hellfire: the game prints \"Another ability (NW)\"."}},
      {"a power of Hellfire's in a Diablo item",
       ItemFormat::Itm,
       [](ItemFormat f) { return MagicRing(f, 0x54); },
       {F::Prefix},
       {"Prefix 54 - Devastation: sometimes triple damage has no text of its own in Diablo: the game prints \"Another "
        "ability (NW)\"."},
       {"Prefix 54 - Devastation: sometimes triple damage has no text of its own in Diablo: the game prints \"Another "
        "ability (NW)\"."}},
      {"a quality outside 0..2",
       ItemFormat::Itm,
       [](ItemFormat f) { return Sword(f, 3); },
       {F::Quality},
       {"Quality is 3, none of 0 (Normal), 1 (Magic) and 2 (Unique): the editor's buttons cannot show it, and the game "
        "shows the item as a normal one, in white."},
       {"Normal/Magic/Unique cannot show the loaded item's 3 and keeps its last state, Normal: the card and a save "
        "take that."}},
      {"identified by a value other than 1",
       ItemFormat::Hif,
       [](ItemFormat f) { return Sword(f, 1).Set(F::Identified, 2); },
       {F::Identified},
       {"Identified is 2, which the editor's check box cannot show: it keeps its last state, while the game takes any "
        "value but 0 for identified."},
       {"Identified cannot show the loaded item's 2 and keeps its last state, checked: the card and a save take "
        "that."}},
      {"a power whose field is 0",
       ItemFormat::Hif,
       [](ItemFormat f) {
         return MagicRing(f, 0x13, {{F::AddStr, 0}});
       },
       {F::Prefix, F::AddStr},
       {"Prefix 13 - + strength prints AddStr as 0: \"+0 to strength\"."},
       {"Prefix 13 - + strength prints +/- Str as 0: \"+0 to strength\"."}},
      {"a power whose field is under a whole point",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // Life is kept in 64ths of a point: 63 / 64 is 0 in whole points, so a field that is not
         // 0 still prints as 0. 64 would be the first value to print 1.
         return MagicRing(f, 0x1F, {{F::Life, 63}});
       },
       {F::Prefix, F::Life},
       {"Prefix 1F - + life (hit points) prints Life as 0: \"Hit Points : +0\"."},
       {"Prefix 1F - + life (hit points) prints +/- Health as 0: \"Hit Points : +0\"."}},
      {"life beyond what its box shows",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // 0x00010000 is 65536, and 65536 / 64 makes 1024. Its two low bytes are 0, and the box
         // shows just those, hence 0. The value is stored low byte first, which is the order of
         // the 00 00 01 00 in the window's note.
         return MagicRing(f, 0x1F, {{F::Life, 0x00010000}});
       },
       {F::Life},
       {"Life shows 0, but the game reads all four bytes, in 64ths, which makes 1024."},
       {"+/- Health shows 0 for the loaded item, which holds 00 00 01 00 there: the game reads that as 1024, while the "
        "card and a save take 0.",
        "Prefix 1F - + life (hit points) prints +/- Health as 0: \"Hit Points : +0\"."}},
      {"mana beyond what its box shows",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // The low two bytes are 0xFFFF, and 65535 / 64 gives the 1023 of the box; the full
         // 0x7FFFFFFF / 64 gives 33554431. The window has no second note here, as its 1023 is not
         // 0.
         return MagicRing(f, 0x21, {{F::Mana, 0x7FFFFFFF}});
       },
       {F::Mana},
       {"Mana shows 1023, but the game reads all four bytes, in 64ths, which makes 33554431."},
       {"+/- Mana shows 1023 for the loaded item, which holds FF FF FF 7F there: the game reads that as 33554431, "
        "while the card and a save take 1023."}},
      {"a spell level the game reads from its low byte",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // The shown number is 126 - 256 = -130, while 126 still fits a signed byte and stays 126
         // for the game. A higher value such as 251 comes out as -5 both ways and needs no such
         // note.
         return MagicRing(f, 0x0E, {{F::SpellLevel, 126}});
       },
       {F::SpellLevel},
       {"SpellLevel shows -130, but the game reads only the low byte, as a signed number, which makes 126; the game's "
        "behaviour here is not known for certain."},
       {"+/- Spell shows -130, but the game reads only the low byte, as a signed number, which makes 126; the game's "
        "behaviour here is not known for certain."}},
      {"a strength requirement over 127",
       ItemFormat::Itm,
       [](ItemFormat f) { return Sword(f, 0).Set(F::StrRequired, 200); },
       {F::StrRequired},
       {"StrRequired shows 200, but the game reads the byte as a signed number, which makes -56; the game's behaviour "
        "here is not known for certain."},
       {"Str required shows 200, but the game reads the byte as a signed number, which makes -56; the game's behaviour "
        "here is not known for certain."}},
      {"requirements that cancel out",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // Clears the sword's 18, which would keep the sum from being 0. Then 0xFF reads as -1,
         // and 1 + -1 makes 0. What drops the line is the sum: a lone -1 would still be printed.
         return Sword(f, 0).Set({{F::StrRequired, 0}, {F::DexRequired, 0xFF}, {F::MagRequired, 1}});
       },
       {F::DexRequired},
       {"DexRequired shows 255, but the game reads the byte as a signed number, which makes -1; the game's behaviour "
        "here is not known for certain.",
        "The game adds up the requirements, and MagRequired (1) and DexRequired (-1) make 0: it prints no "
        "\"Required:\" line."},
       {"Dex req shows 255, but the game reads the byte as a signed number, which makes -1; the game's behaviour here "
        "is not known for certain.",
        "The game adds up the requirements, and Mag req (1) and Dex req (-1) make 0: it prints no \"Required:\" "
        "line."}},
      {"a unique's power whose field is 0",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // The fields given here are not 0, and the three resistances are equal, so that the
         // unique's other powers raise no note; Life is left at 0 and gives the only one.
         return Unique(f, 4, {{F::DamageFromEnemies, -1}, {F::ResFire, 10}, {F::ResLightning, 10}, {F::ResMagic, 10}});
       },
       {F::UniqueNumber, F::Life},
       {"Power 1 of the unique 04 - Ring of Truth prints Life as 0: \"Hit Points : +0\"."},
       {"Power 1 of the unique 04 - Ring of Truth prints +/- Health as 0: \"Hit Points : +0\"."}},
      {"a unique number past the table",
       ItemFormat::Itm,
       [](ItemFormat f) { return Unique(f, 500); },
       {F::UniqueNumber},
       {"UniqueNumber $1F4 is past the end of Diablo's 90 unique items: the game reads beyond its table for the unique "
        "item box, and the card shows none; the game's behaviour here is not known for certain."},
       {"Unique item number $1F4 is past the end of Diablo's 90 unique items: the game reads beyond its table for the "
        "unique item box, and the card shows none; the game's behaviour here is not known for certain."}},
      {"a line wider than the box",
       ItemFormat::Itm,
       [](ItemFormat f) { return Sword(f, 0).Named(F::IdentifiedName, std::string(20, 'W')); },
       {F::IdentifiedName},

       {"The line \"WWWWWWWWWWWWWWWWWWWW\" is 300 pixels wide in the game's font, more than the box's 288: the game "
        "draws only \"WWWWWWWWWWWWWWWWWWW\"."},
       {"The line \"WWWWWWWWWWWWWWWWWWWW\" is 300 pixels wide in the game's font, more than the box's 288: the game "
        "draws only \"WWWWWWWWWWWWWWWWWWW\"."}},
      {"a power that writes nothing",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // A sword is used because its base line comes before the power: with nothing newly
         // written, that line appears again and the note can quote it. The ring in the next case
         // has no earlier text to quote.
         return Sword(f, 1).Set({{F::Prefix, 0x3B}, {F::CombatSpec, 0}});
       },
       {F::Prefix, F::CombatSpec},
       {"Prefix 3B - Hit recovery (fast to fastest) writes no text of its own with this CombatSpec, so the game "
        "repeats the text it wrote before: \"damage: 2-6  Dur: 18/20\"."},
       {"Prefix 3B - Hit recovery (fast to fastest) writes no text of its own with this Combat Spec., so the game "
        "repeats the text it wrote before: \"damage: 2-6  Dur: 18/20\"."}},
      {"a power that writes nothing with nothing before it",
       ItemFormat::Itm,
       [](ItemFormat f) { return MagicRing(f, 0x37); },
       {F::Prefix, F::MagicSpec1},
       {"Prefix 37 - Hit steals mana (3% or 5%) writes no text of its own with this MagicSpec1, so the game repeats "
        "the text it wrote before, which the card cannot know; the game's behaviour here is not known for certain."},
       {"Prefix 37 - Hit steals mana (3% or 5%) writes no text of its own with this Magic Spec 1, so the game repeats "
        "the text it wrote before, which the card cannot know; the game's behaviour here is not known for certain."}},
      {"a unique's first power that writes nothing",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // The first power finds CombatSpec at 0 and yields no text, and "unique item" was the
         // text written before it. The three filled fields keep the other powers from being
         // reported for a 0.
         return Unique(f, 0x1F, {{F::PctToHit, 20}, {F::PctDamage, -33}, {F::AddDex, 10}});
       },
       {F::UniqueNumber, F::CombatSpec},
       {"Power 1 of the unique 1F - The Falcon's Talon writes no text of its own with this CombatSpec, so the game "
        "repeats the text it wrote before: \"unique item\"; the game's behaviour here is not known for certain."},
       {"Power 1 of the unique 1F - The Falcon's Talon writes no text of its own with this Combat Spec., so the game "
        "repeats the text it wrote before: \"unique item\"; the game's behaviour here is not known for certain."}},
      {"a name without its zero byte",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // The game takes Name only for an item that is not identified, so the flag is cleared;
         // "Ab" gives the reading that runs on some text to meet in IdentifiedName.
         TestItem sword = Sword(f, 0).Set(F::Identified, 0).Named(F::IdentifiedName, "Ab");
         NameBytes name;
         // Sets each byte, the last one too, so no zero is left to end the text.
         name.fill('.');
         sword.View().SetNameField(F::Name, name);
         return sword;
       },
       {F::Name, F::IdentifiedName},
       {"Name has no zero byte to end it: the game reads on through IdentifiedName and prints what it finds there as "
        "part of the name."},
       {},
       false},
      {"an empty place",
       ItemFormat::Itm,
       [](ItemFormat f) { return Sword(f, 1).Set(F::ItemType, -1); },
       {F::ItemType},
       {"ItemType is $FFFFFFFF, which the game takes for an empty place: it shows no box for it."},
       {"Type is $FFFFFFFF, which the game takes for an empty place: it shows no box for it."}},
      {"a negative light radius",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // -2 in steps of 10% is -20, set behind the fixed "+" of the text.
         return MagicRing(f, 0x26, {{F::LightRadius, -2}});
       },
       {F::Prefix, F::LightRadius},
       {"Prefix 26 - + light radius (10% steps) writes a \"+\" of its own before the number, so LightRadius at -2 "
        "prints \"+-20% light radius\"."},
       {"Prefix 26 - + light radius (10% steps) writes a \"+\" of its own before the number, so +/- % x10 Light at -2 "
        "prints \"+-20% light radius\"."}},
      {"a positive light radius of a curse",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // The number is turned round for this code: 2 becomes -20 behind the fixed "-", which
         // gives two signs. A positive radius is therefore what this code needs to show the
         // effect, and a negative one the code before it.
         return MagicRing(f, 0x27, {{F::LightRadius, 2}});
       },
       {F::Prefix, F::LightRadius},
       {"Prefix 27 - - light radius (10% steps) writes a \"-\" of its own before the number, so LightRadius at 2 "
        "prints \"--20% light radius\"."},
       {"Prefix 27 - - light radius (10% steps) writes a \"-\" of its own before the number, so +/- % x10 Light at 2 "
        "prints \"--20% light radius\"."}},
      {"all attributes from strength alone",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // AddDex equals AddStr, so the 5 is true for it and it is left out of both the note and
         // the fields; AddMag and AddVit differ and are named with their values, 0 included.
         return MagicRing(f, 0x1B, {{F::AddStr, 5}, {F::AddMag, 3}, {F::AddDex, 5}, {F::AddVit, 0}});
       },
       {F::Prefix, F::AddStr, F::AddMag, F::AddVit},
       {"Prefix 1B - + all attributes prints \"+5 to all attributes\" from AddStr alone and leaves out AddMag (3) and "
        "AddVit (0)."},
       {"Prefix 1B - + all attributes prints \"+5 to all attributes\" from +/- Str alone and leaves out +/- Mag (3) "
        "and +/- Vitality (0)."}},
      {"all resistances from fire alone",
       ItemFormat::Hif,
       [](ItemFormat f) {
         // Goes through the suffix, with 0xFF keeping the prefix silent. Fire and magic are both
         // 30, so only lightning contradicts the line; with three equal values there would be
         // nothing to report.
         return MagicRing(f, 0xFF, {{F::Suffix, 0x0B}, {F::ResFire, 30}, {F::ResLightning, 10}, {F::ResMagic, 30}});
       },
       {F::Suffix, F::ResFire, F::ResLightning},
       {"Suffix 0B - +% resist all prints \"Resist All : +30%\" from ResFire alone and leaves out ResLightning (10)."},
       {"Sufix 0B - +% resist all prints \"Resist All : +30%\" from Res Fire alone and leaves out Res Lit (10)."}},
      {"spell level 0 in Diablo",
       ItemFormat::Itm,
       [](ItemFormat f) {
         return MagicRing(f, 0x0E, {{F::SpellLevel, 0}});
       },
       {F::Prefix, F::SpellLevel},
       {"Prefix 0E - +/- spell levels prints \"spells are decreased 1 level\" for SpellLevel at 0: Diablo says so for "
        "0 and for every amount below 0, a known slip of the game."},
       {"Prefix 0E - +/- spell levels prints \"spells are decreased 1 level\" for +/- Spell at 0: Diablo says so for 0 "
        "and for every amount below 0, a known slip of the game."}},
      {"spell levels below -1 in Diablo",
       ItemFormat::Itm,
       [](ItemFormat f) {
         // The byte 251 reads as 251 - 256 = -5, yet the line still speaks of 1 level. At 255,
         // which is -1, the text would agree with the value, so that amount would not serve here.
         return MagicRing(f, 0x0E, {{F::SpellLevel, 251}});
       },
       {F::Prefix, F::SpellLevel},
       {"Prefix 0E - +/- spell levels prints \"spells are decreased 1 level\" for SpellLevel at -5: Diablo says so for "
        "0 and for every amount below 0, a known slip of the game."},
       {"Prefix 0E - +/- spell levels prints \"spells are decreased 1 level\" for +/- Spell at -5: Diablo says so for "
        "0 and for every amount below 0, a known slip of the game."}},
      {"a blank power line",
       ItemFormat::Hif,
       [](ItemFormat f) { return MagicRing(f, 0x2C); },
       {F::Prefix},
       {"Prefix 2C - Sets the item picture (shows no text) prints a line holding one blank: it shows nothing, yet "
        "takes one of the box's 4 lines."},
       {"Prefix 2C - Sets the item picture (shows no text) prints a line holding one blank: it shows nothing, yet "
        "takes one of the box's 4 lines."}},
      {"misc lines of Hellfire's in a Diablo item",
       ItemFormat::Itm,
       [](ItemFormat f) { return Potion(f).Set(F::MagicStuff, 0x1F); },
       {F::MagicStuff},
       {"MagicStuff 1F - Oil of Accuracy has lines in Hellfire only: Diablo prints none of \"increases a weapon's\", "
        "\"chance to hit\" and \"Right click to use\"."},
       {"Magic Stuff 1F - Oil of Accuracy has lines in Hellfire only: Diablo prints none of \"increases a weapon's\", "
        "\"chance to hit\" and \"Right click to use\"."}},
      {"no strength requirement, and strength required",
       ItemFormat::Hif,
       [](ItemFormat f) { return Sword(f, 1).Set(F::Suffix, 0x41); },
       {F::Suffix, F::StrRequired},
       {"Suffix 41 - No strength requirement prints \"no strength requirement\", yet StrRequired is 18: the "
        "requirement line still reads \"Required: 18 Str\"."},
       {"Sufix 41 - No strength requirement prints \"no strength requirement\", yet Str required is 18: the "
        "requirement line still reads \"Required: 18 Str\"."}},
      {"a staff without charges",
       ItemFormat::Hif,
       [](ItemFormat f) { return Staff(f).Set(F::MaxCharges, 0); },
       {F::MaxCharges, F::MagicStuff, F::Charges},
       {"MaxCharges is 0, so the game prints no charges line for this staff, whatever Charges holds (5)."},
       {"Max Charg is 0, so the game prints no charges line for this staff, whatever Charges holds (5)."}},
  };
  return cases;
}

}  // namespace kelvorn::card_note_cases
