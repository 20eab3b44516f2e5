#pragma once
// The orders in which the load command shows the fields and the save command stores them, from the
// field list's shown and stored columns (items/field_list.h). Order matters where a command stops: a
// text that cannot be stored stops the save with the fields before it stored, and a catalogue too
// short for a list stops the load with the boxes before it filled.

#include "catalogue/catalogue_lists.h"
#include <array>

#include "items/field_table.h"

namespace main_window {

// The fields in the order of one of the field table's order columns: those with a place there.
constexpr std::size_t FieldsWithPlace(std::uint8_t kelvorn::RecordField::*place) {
  std::size_t count = 0;
  for (const kelvorn::RecordField& field : kelvorn::field_table::rows) count += field.*place != 0 ? 1 : 0;
  return count;
}

template <std::size_t count>
constexpr std::array<kelvorn::FieldId, count> FieldsInOrder(std::uint8_t kelvorn::RecordField::*place) {
  std::array<kelvorn::FieldId, count> fields{};
  std::array<bool, count> placed{};
  for (const kelvorn::RecordField& field : kelvorn::field_table::rows) {
    const std::size_t at = field.*place;
    if (at == 0) continue;
    // A place beyond the count or given twice leaves another unfilled: no constant expression.
    if (at > count || placed[at - 1]) throw "the places of an order column are 1, 2, ... once each";
    fields[at - 1] = field.id;
    placed[at - 1] = true;
  }
  return fields;
}

// Loading: the boxes' texts, then the lists are filled, then each list box is given its entry.
inline constexpr auto shownOrder =
    FieldsInOrder<FieldsWithPlace(&kelvorn::RecordField::shown)>(&kelvorn::RecordField::shown);
constexpr kelvorn::CatalogueList fillingOrder[] = {
    kelvorn::CatalogueList::EquipPlace,   kelvorn::CatalogueList::ItemClass,  kelvorn::CatalogueList::Graphic,
    kelvorn::CatalogueList::Prefix,       kelvorn::CatalogueList::Suffix,     kelvorn::CatalogueList::ItemType,
    kelvorn::CatalogueList::MagicStuff,   kelvorn::CatalogueList::Spell,      kelvorn::CatalogueList::MagicSpec1,
    kelvorn::CatalogueList::MagicSpec2,   kelvorn::CatalogueList::CombatSpec, kelvorn::CatalogueList::AddDamageKind,
    kelvorn::CatalogueList::UniqueNumber,
};
constexpr kelvorn::CatalogueList lookupOrder[] = {
    kelvorn::CatalogueList::ItemClass,    kelvorn::CatalogueList::EquipPlace, kelvorn::CatalogueList::AddDamageKind,
    kelvorn::CatalogueList::CombatSpec,   kelvorn::CatalogueList::MagicSpec1, kelvorn::CatalogueList::MagicSpec2,
    kelvorn::CatalogueList::Spell,        kelvorn::CatalogueList::MagicStuff, kelvorn::CatalogueList::Prefix,
    kelvorn::CatalogueList::ItemType,     kelvorn::CatalogueList::Suffix,     kelvorn::CatalogueList::Graphic,
    kelvorn::CatalogueList::UniqueNumber,
};

// Saving: every box, the thirteen codes last in the order of their boxes' numbers.
inline constexpr auto storedOrder =
    FieldsInOrder<FieldsWithPlace(&kelvorn::RecordField::stored)>(&kelvorn::RecordField::stored);

}  // namespace main_window
