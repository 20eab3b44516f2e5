#pragma once
// The plain-number boxes that loading and saving both take first, in the same order.

#include "item_record.h"

namespace main_window {

constexpr FieldId leadingPlainNumbers[] = {
    FieldId::StrRequired, FieldId::MagRequired, FieldId::DexRequired, FieldId::VitRequired,
    FieldId::AddStr, FieldId::AddMag, FieldId::AddDex, FieldId::AddVit,
    FieldId::MinDamage, FieldId::MaxDamage, FieldId::Durability, FieldId::MaxDurability,
    FieldId::Charges, FieldId::MaxCharges, FieldId::Armor,
    FieldId::ResFire, FieldId::ResLightning, FieldId::ResMagic,
    FieldId::PctDamage, FieldId::PctToHit, FieldId::PctArmor, FieldId::LightRadius,
};

}  // namespace main_window
