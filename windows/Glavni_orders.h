#pragma once
// The orders in which the load command shows the fields and the save command stores them. Order
// matters where a command stops: a text that cannot be stored stops the save with the fields before
// it stored, and a catalogue too short for a list stops the load with the boxes before it filled.

#include "catalogue/catalogue_lists.h"
#include "items/item_record.h"

namespace main_window {

// What both commands take first, in the same order.
constexpr kelvorn::FieldId namesAndChoices[] = {
    kelvorn::FieldId::Name, kelvorn::FieldId::IdentifiedName, kelvorn::FieldId::Quality, kelvorn::FieldId::Identified, kelvorn::FieldId::UseAllowed,
};
constexpr kelvorn::FieldId leadingPlainNumbers[] = {
    kelvorn::FieldId::StrRequired, kelvorn::FieldId::MagRequired, kelvorn::FieldId::DexRequired, kelvorn::FieldId::VitRequired,
    kelvorn::FieldId::AddStr, kelvorn::FieldId::AddMag, kelvorn::FieldId::AddDex, kelvorn::FieldId::AddVit,
    kelvorn::FieldId::MinDamage, kelvorn::FieldId::MaxDamage, kelvorn::FieldId::Durability, kelvorn::FieldId::MaxDurability,
    kelvorn::FieldId::Charges, kelvorn::FieldId::MaxCharges, kelvorn::FieldId::Armor,
    kelvorn::FieldId::ResFire, kelvorn::FieldId::ResLightning, kelvorn::FieldId::ResMagic,
    kelvorn::FieldId::PctDamage, kelvorn::FieldId::PctToHit, kelvorn::FieldId::PctArmor, kelvorn::FieldId::LightRadius,
};

// Loading: the rest of the boxes, then the lists are filled, then each box is given its entry.
constexpr kelvorn::FieldId restShown[] = {
    kelvorn::FieldId::AddDamage2, kelvorn::FieldId::FireDamageMin, kelvorn::FieldId::FireDamageMax,
    kelvorn::FieldId::LightningDamageMin, kelvorn::FieldId::LightningDamageMax,
    kelvorn::FieldId::TransferCode,
    kelvorn::FieldId::UniCode, kelvorn::FieldId::CheckCode, kelvorn::FieldId::Price, kelvorn::FieldId::UnidPrice, kelvorn::FieldId::DamageFromEnemies,
    kelvorn::FieldId::Pfv, kelvorn::FieldId::Sfv, kelvorn::FieldId::Pfn, kelvorn::FieldId::Sfn,
    kelvorn::FieldId::SpellLevel, kelvorn::FieldId::Mana, kelvorn::FieldId::Life,
};
constexpr kelvorn::CatalogueList fillingOrder[] = {
    kelvorn::CatalogueList::EquipPlace, kelvorn::CatalogueList::ItemClass, kelvorn::CatalogueList::Graphic, kelvorn::CatalogueList::Prefix,
    kelvorn::CatalogueList::Suffix, kelvorn::CatalogueList::ItemType, kelvorn::CatalogueList::MagicStuff, kelvorn::CatalogueList::Spell,
    kelvorn::CatalogueList::MagicSpec1, kelvorn::CatalogueList::MagicSpec2, kelvorn::CatalogueList::CombatSpec,
    kelvorn::CatalogueList::AddDamageKind, kelvorn::CatalogueList::UniqueNumber,
};
constexpr kelvorn::CatalogueList lookupOrder[] = {
    kelvorn::CatalogueList::ItemClass, kelvorn::CatalogueList::EquipPlace, kelvorn::CatalogueList::AddDamageKind, kelvorn::CatalogueList::CombatSpec,
    kelvorn::CatalogueList::MagicSpec1, kelvorn::CatalogueList::MagicSpec2, kelvorn::CatalogueList::Spell, kelvorn::CatalogueList::MagicStuff,
    kelvorn::CatalogueList::Prefix, kelvorn::CatalogueList::ItemType, kelvorn::CatalogueList::Suffix, kelvorn::CatalogueList::Graphic,
    kelvorn::CatalogueList::UniqueNumber,
};

// Saving: the rest of the boxes, then the thirteen codes in the order of their boxes' numbers.
constexpr kelvorn::FieldId restStored[] = {
    kelvorn::FieldId::DamageFromEnemies, kelvorn::FieldId::AddDamage2, kelvorn::FieldId::LightningDamageMin, kelvorn::FieldId::LightningDamageMax,
    kelvorn::FieldId::FireDamageMin, kelvorn::FieldId::FireDamageMax, kelvorn::FieldId::Price, kelvorn::FieldId::UnidPrice,
    kelvorn::FieldId::TransferCode,
    kelvorn::FieldId::UniCode, kelvorn::FieldId::CheckCode, kelvorn::FieldId::Pfv, kelvorn::FieldId::Sfv, kelvorn::FieldId::Pfn, kelvorn::FieldId::Sfn,
    kelvorn::FieldId::SpellLevel, kelvorn::FieldId::Mana, kelvorn::FieldId::Life,
    kelvorn::FieldId::EquipPlace, kelvorn::FieldId::ItemClass, kelvorn::FieldId::Graphic, kelvorn::FieldId::Prefix, kelvorn::FieldId::Suffix,
    kelvorn::FieldId::MagicStuff, kelvorn::FieldId::Spell, kelvorn::FieldId::MagicSpec1, kelvorn::FieldId::CombatSpec, kelvorn::FieldId::AddDamageKind,
    kelvorn::FieldId::MagicSpec2, kelvorn::FieldId::ItemType, kelvorn::FieldId::UniqueNumber,
};

// Every field the save stores, in the save's order.
template <typename Visit>
void ForEachStoredField(Visit visit) {
  for (const kelvorn::FieldId field : namesAndChoices) visit(field);
  for (const kelvorn::FieldId field : leadingPlainNumbers) visit(field);
  for (const kelvorn::FieldId field : restStored) visit(field);
}

}  // namespace main_window
