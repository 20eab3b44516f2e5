/*
 * Holds the main window's layout as constant tables: group frames, edit boxes, list boxes, buttons
 * and loose captions. An entry names its control by a pointer to a TForm1 member, so the tables
 * exist without a window and are applied to one with `this->*place.control`. The same entry ties
 * an edit box to the field it edits, which is how WatchFieldControls sends a box's changes to the
 * right field. The header's extern declarations must come first, because a const array at
 * namespace scope would otherwise be visible in this file alone.
 */
#include "windows/Glavni_layout.h"

using namespace kelvorn;

namespace main_window {

// The frames share outer edges and keep 7 pixels between them: the header ends at 8 + 73 = 81 and
// the next row starts at 88, while the right edge is 681 for the header (8 + 673), the resistances
// (424 + 257) and the affixes (208 + 473). Resizing one means adjusting its neighbours and the
// controls placed over it.
const Frame frames[5] = {
    {8, 8, 673, 73},       // header
    {8, 88, 193, 433},     // left column
    {208, 88, 209, 201},   // percentages
    {424, 88, 257, 201},   // resistances
    {208, 296, 473, 225},  // affixes
};

// Fills an entry's first two members from one identifier, the member pointer and its spelling as
// text, so the name cannot drift from the member when that is renamed.
#define EDIT(control) &TForm1::control, #control

// Positions are the window's own, not counted from a frame. Rows are mostly 24 pixels apart, and a
// column's boxes end 8 pixels inside its frame: 64 + 129 = 193 against 201 in the left column. Tab
// numbers do not follow the rows everywhere: Edit36 stands between 18 and 19 but has 26. The size
// must match the entries, since a missing one would leave a null member pointer that
// WatchFieldControls then uses. A field belongs in one entry only, or two boxes would store into
// the same bytes.
const EditPlacement editPlacements[42] = {
    // Header
    {EDIT(Edit24), 80, 16, 337, 0, {"Name & Price", 8}, "Name of identified item", FieldId::IdentifiedName},
    {EDIT(Edit30), 424, 16, 73, 1, {nullptr, 0}, "Price of identified item", FieldId::Price},
    {EDIT(Edit25), 80, 48, 337, 2, {"UnID N & P", 8}, "Name of unidentified item", FieldId::Name},
    {EDIT(Edit31), 424, 48, 73, 3, {nullptr, 0}, "Price of unidentified item", FieldId::UnidPrice},
    // Left column
    {EDIT(Edit9), 64, 96, 129, 8, {"Min Dmg", 8}, "Minimum item damage", FieldId::MinDamage},
    {EDIT(Edit10), 64, 120, 129, 9, {"Max Dmg", 8}, "Maximum item damage", FieldId::MaxDamage},
    {EDIT(Edit11), 64, 144, 129, 10, {"Durability", 8}, "Current durability", FieldId::Durability},
    {EDIT(Edit12), 64, 168, 129, 11, {"Max Dur", 8}, "Max. durability", FieldId::MaxDurability},
    {EDIT(Edit13), 64, 192, 129, 12, {"Charges", 8}, "Current charges", FieldId::Charges},
    {EDIT(Edit14), 64, 216, 129, 13, {"Max Charg", 8}, "Max. charges", FieldId::MaxCharges},
    {EDIT(Edit15), 64, 240, 129, 14, {"Armor", 8}, "Armor class", FieldId::Armor},
    {EDIT(Edit2), 64, 272, 129, 16, {"Str required", 8}, "Strength required", FieldId::StrRequired},
    {EDIT(Edit3), 64, 296, 129, 17, {"Mag req", 8}, "Magic required", FieldId::MagRequired},
    {EDIT(Edit4), 64, 320, 129, 18, {"Dex req", 8}, "Dexterity required", FieldId::DexRequired},
    {EDIT(Edit36), 64, 344, 129, 26, {"Vit Req", 8}, "Vitality required", FieldId::VitRequired},
    {EDIT(Edit5), 64, 368, 129, 19, {"+/- Str", 8}, "+/- to strength", FieldId::AddStr},
    {EDIT(Edit6), 64, 392, 129, 20, {"+/- Mag", 8}, "+/- to magic", FieldId::AddMag},
    {EDIT(Edit7), 64, 416, 129, 21, {"+/- Dex", 8}, "+/- to dexterity", FieldId::AddDex},
    {EDIT(Edit8), 64, 440, 129, 22, {"+/- Vitality", 8}, "+/- to vitality", FieldId::AddVit},
    {EDIT(Edit29), 64, 464, 33, 15, {"+/- Spell", 8}, "+/- Spell level", FieldId::SpellLevel},
    {EDIT(Edit35), 120, 464, 73, 23, {"Uni", 96}, "Unicode (?)", FieldId::UniCode},
    {EDIT(Edit26), 64, 488, 33, 24, {"Trance (h)", 8}, "Transfer code (?)", FieldId::TransferCode},
    {EDIT(Edit33), 120, 488, 73, 25, {"Chk", 96}, "Check code (?)", FieldId::CheckCode},
    // Percentages
    {EDIT(Edit1), 288, 96, 121, 27, {"+/- % To Dmg", 208}, "+/- % to damage", FieldId::PctDamage},
    {EDIT(Edit21), 288, 120, 121, 28, {"+/- % To Hit", 208}, "+/- % chance to hit", FieldId::PctToHit},
    {EDIT(Edit22), 288, 144, 121, 29, {"+/- % To Armor", 208}, "+/- % to armor", FieldId::PctArmor},
    {EDIT(Edit23), 288, 168, 121, 30, {"+/- % x10 Light", 208}, "+/- % to light radius (x10)", FieldId::LightRadius},
    {EDIT(Edit32), 288, 192, 121, 31, {"+/- Dmg from", 208}, "+/- damage from enemies", FieldId::DamageFromEnemies},
    {EDIT(Edit27),
     288,
     216,
     57,
     32,
     {"Min +/- Dmg", 208},
     "Min. additional lightning damage",
     FieldId::LightningDamageMin},
    {EDIT(Edit37), 352, 216, 57, 33, {nullptr, 0}, "Min. additional fire damage", FieldId::FireDamageMin},
    {EDIT(Edit28),
     288,
     240,
     57,
     34,
     {"Max +/- Dmg", 208},
     "Max. additional lightning damage",
     FieldId::LightningDamageMax},
    {EDIT(Edit38), 352, 240, 57, 35, {nullptr, 0}, "Max. additional fire damage", FieldId::FireDamageMax},
    {EDIT(Edit39), 288, 264, 121, 36, {"Add Dmg 2", 208}, "Additional damage 2", FieldId::AddDamage2},
    // Resistances and the unknown four
    {EDIT(Edit16), 480, 96, 89, 37, {"Res Fire", 424}, "Resist fire +x%", FieldId::ResFire},
    {EDIT(Edit17), 480, 120, 89, 38, {"Res Lit", 424}, "Resist Lightning +x%", FieldId::ResLightning},
    {EDIT(Edit18), 480, 144, 89, 39, {"Res Mag", 424}, "Resist magic +x%", FieldId::ResMagic},
    {EDIT(Edit19), 480, 168, 89, 40, {"+/- Mana", 424}, "+/- to mana", FieldId::Mana},
    {EDIT(Edit20), 480, 192, 89, 41, {"+/- Health", 424}, "+/- to life", FieldId::Life},
    {EDIT(Edit40), 600, 96, 73, 56, {"PFV", 576}, "Unknown", FieldId::Pfv},
    {EDIT(Edit42), 600, 120, 73, 58, {"PFN", 576}, "Unknown", FieldId::Pfn},
    {EDIT(Edit41), 600, 144, 73, 57, {"SFV", 576}, "Unknown", FieldId::Sfv},
    {EDIT(Edit43), 600, 168, 73, 59, {"SFN", 576}, "Unknown", FieldId::Sfn},
};

#undef EDIT
// Works as EDIT does, but the entry's pointer type accepts only ComboBox members, so naming an
// edit box here does not compile.
#define COMBO(control) &TForm1::control, #control

// An entry names a catalogue list instead of a field; the field comes from that list's definition,
// as in WatchFieldControls. ComboBox13 is the one box on a panel, so its 64, 48 count from
// Panel1's corner, and its tab number 3 can repeat Edit31's because the two have different
// parents. Panel1 must exist before this box is placed.
const ComboPlacement comboPlacements[ListCount] = {
    {COMBO(ComboBox1),
     CatalogueList::EquipPlace,
     nullptr,
     480,
     216,
     193,
     42,
     {"Equip place", 424},
     "Equipment place",
     false},
    {COMBO(ComboBox2), CatalogueList::ItemClass, nullptr, 480, 240, 193, 43, {"Class", 424}, "Item class", false},
    {COMBO(ComboBox3), CatalogueList::Graphic, nullptr, 480, 264, 193, 44, {"Graphic", 424}, "Graphic", false},
    {COMBO(ComboBox4), CatalogueList::Prefix, nullptr, 288, 296, 385, 45, {"Prefix", 208}, "Prefix", false},
    {COMBO(ComboBox5), CatalogueList::Suffix, nullptr, 288, 320, 385, 46, {"Sufix", 208}, "Sufix", false},
    {COMBO(ComboBox6),
     CatalogueList::MagicStuff,
     nullptr,
     288,
     344,
     193,
     47,
     {"Magic Stuff", 208},
     "Magic stuff",
     false},
    {COMBO(ComboBox7), CatalogueList::Spell, nullptr, 288, 368, 193, 48, {"Spell", 208}, "Spell", false},
    {COMBO(ComboBox8),
     CatalogueList::MagicSpec1,
     nullptr,
     288,
     392,
     193,
     49,
     {"Magic Spec 1 ", 208},
     "Special magic ability 1",
     false},
    {COMBO(ComboBox11),
     CatalogueList::MagicSpec2,
     nullptr,
     288,
     416,
     193,
     50,
     {"Magic Spec 2", 208},
     "Special magic ability 2",
     false},
    {COMBO(ComboBox9),
     CatalogueList::CombatSpec,
     nullptr,
     288,
     440,
     193,
     51,
     {"Combat Spec.", 208},
     "Special combat ability",
     false},
    {COMBO(ComboBox10),
     CatalogueList::AddDamageKind,
     nullptr,
     288,
     464,
     193,
     52,
     {"Addit. Damage", 208},
     "Additional damage",
     false},
    {COMBO(ComboBox12), CatalogueList::ItemType, nullptr, 288, 488, 193, 53, {"Type", 208}, "Type of item", false},
    {COMBO(ComboBox13),
     CatalogueList::UniqueNumber,
     &TForm1::Panel1,
     64,
     48,
     113,
     3,
     {nullptr, 0},
     "Unique item number",
     true},
};

#undef COMBO
// BitBtn and Button members are both toolkit::Button, so one macro serves the two kinds of name.
#define BUTTON(control) &TForm1::control, #control

// The letter after & is the button's Alt key, so it must stay unique in the window: L, S, C, X, A,
// H, N and R are taken. Six hints spell the key out and have to change with it. The columns are 40
// pixels apart and the buttons 41 wide, so neighbours share one pixel column.
const ButtonPlacement buttonPlacements[8] = {
    {BUTTON(BitBtn1), "&Load", 512, 16, 41, 4, "Loads HIF or ITM file [alt+L]", true},
    {BUTTON(BitBtn2), "&Save", 552, 16, 41, 5, "Saves HIF or ITM file [alt+S]", true},
    {BUTTON(Button5), "&Convert", 592, 16, 41, 62, "HIF/ITM and ITM/HIF conversion", false},
    {BUTTON(Button2), "E&xit", 632, 16, 41, 7, "Exit [alt+X]", true},
    {BUTTON(Button1), "&About", 512, 48, 41, 6, "About program [alt+A]", true},
    {BUTTON(Button3), "&Help", 552, 48, 41, 60, "Help (Alt+H)", false},
    {BUTTON(Button4), "Hi&nts off", 592, 48, 41, 61, "Hints off/on (Alt+N)", false},
    {BUTTON(Button6), "&Rest", 632, 48, 41, 63, "Other unknown values", false},
};

#undef BUTTON

// Captions outside the placement entries, which have room for one each: Edit27 already uses its
// own for "Min +/- Dmg", so the L before it stands here. Nothing links these to their boxes, so
// moving a box means moving them by hand, with the 8 pixel drop already included: 216 + 8 = 224
// and 240 + 8 = 248.
const FreeCaption freeCaptions[5] = {
    {"L", 280, 224}, {"F", 344, 224}, {"L", 280, 248}, {"F", 344, 248}, {"( Unknown )", 608, 192},
};

}  // namespace main_window
