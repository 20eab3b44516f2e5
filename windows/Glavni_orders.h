#pragma once
// The orders in which the load command shows the fields and the save command stores them. Order
// matters where a command stops: a text that cannot be stored stops the save with the fields before
// it stored, and a catalogue too short for a list stops the load with the boxes before it filled.

#include "catalogue/catalogue_lists.h"
#include "items/item_record.h"

namespace main_window {

// What both commands take first, in the same order.
constexpr FieldId namesAndChoices[] = {
    FieldId::Name, FieldId::IdentifiedName, FieldId::Quality, FieldId::Identified, FieldId::UseAllowed,
};
constexpr FieldId leadingPlainNumbers[] = {
    FieldId::StrRequired, FieldId::MagRequired, FieldId::DexRequired, FieldId::VitRequired,
    FieldId::AddStr, FieldId::AddMag, FieldId::AddDex, FieldId::AddVit,
    FieldId::MinDamage, FieldId::MaxDamage, FieldId::Durability, FieldId::MaxDurability,
    FieldId::Charges, FieldId::MaxCharges, FieldId::Armor,
    FieldId::ResFire, FieldId::ResLightning, FieldId::ResMagic,
    FieldId::PctDamage, FieldId::PctToHit, FieldId::PctArmor, FieldId::LightRadius,
};

// Loading: the rest of the boxes, then the lists are filled, then each box is given its entry.
constexpr FieldId restShown[] = {
    FieldId::AddDamage2, FieldId::FireDamageMin, FieldId::FireDamageMax,
    FieldId::LightningDamageMin, FieldId::LightningDamageMax,
    FieldId::TransferCode,
    FieldId::UniCode, FieldId::CheckCode, FieldId::Price, FieldId::UnidPrice, FieldId::DamageFromEnemies,
    FieldId::Pfv, FieldId::Sfv, FieldId::Pfn, FieldId::Sfn,
    FieldId::SpellLevel, FieldId::Mana, FieldId::Life,
};
constexpr CatalogueList fillingOrder[] = {
    CatalogueList::EquipPlace, CatalogueList::ItemClass, CatalogueList::Graphic, CatalogueList::Prefix,
    CatalogueList::Suffix, CatalogueList::ItemType, CatalogueList::MagicStuff, CatalogueList::Spell,
    CatalogueList::MagicSpec1, CatalogueList::MagicSpec2, CatalogueList::CombatSpec,
    CatalogueList::AddDamageKind, CatalogueList::UniqueNumber,
};
constexpr CatalogueList lookupOrder[] = {
    CatalogueList::ItemClass, CatalogueList::EquipPlace, CatalogueList::AddDamageKind, CatalogueList::CombatSpec,
    CatalogueList::MagicSpec1, CatalogueList::MagicSpec2, CatalogueList::Spell, CatalogueList::MagicStuff,
    CatalogueList::Prefix, CatalogueList::ItemType, CatalogueList::Suffix, CatalogueList::Graphic,
    CatalogueList::UniqueNumber,
};

// Saving: the rest of the boxes, then the thirteen codes in the order of their boxes' numbers.
constexpr FieldId restStored[] = {
    FieldId::DamageFromEnemies, FieldId::AddDamage2, FieldId::LightningDamageMin, FieldId::LightningDamageMax,
    FieldId::FireDamageMin, FieldId::FireDamageMax, FieldId::Price, FieldId::UnidPrice,
    FieldId::TransferCode,
    FieldId::UniCode, FieldId::CheckCode, FieldId::Pfv, FieldId::Sfv, FieldId::Pfn, FieldId::Sfn,
    FieldId::SpellLevel, FieldId::Mana, FieldId::Life,
    FieldId::EquipPlace, FieldId::ItemClass, FieldId::Graphic, FieldId::Prefix, FieldId::Suffix,
    FieldId::MagicStuff, FieldId::Spell, FieldId::MagicSpec1, FieldId::CombatSpec, FieldId::AddDamageKind,
    FieldId::MagicSpec2, FieldId::ItemType, FieldId::UniqueNumber,
};

// Every field the save stores, in the save's order.
template <typename Visit>
void ForEachStoredField(Visit visit) {
  for (const FieldId field : namesAndChoices) visit(field);
  for (const FieldId field : leadingPlainNumbers) visit(field);
  for (const FieldId field : restStored) visit(field);
}

}  // namespace main_window
