#pragma once
// The thirty boxes of the "Unknown values" window: the field each box shows in each layout. Slots
// 20 to 30 hold the same fields in both layouts in another order, so a value keeps its box when an
// item changes format.

#include <array>

#include "items/item_record.h"

namespace kelvorn {

struct UnknownSlot {
  FieldId hif;
  FieldId itm;
  FieldId In(ItemFormat format) const { return format == ItemFormat::Hif ? hif : itm; }
};

inline constexpr std::array<UnknownSlot, 30> SlotTable{{
    {FieldId::Unknown0, FieldId::Unknown0},     {FieldId::Unknown4, FieldId::Unknown4},
    {FieldId::Unknown8, FieldId::Unknown8},     {FieldId::Unknown12, FieldId::Unknown12},
    {FieldId::Unknown16, FieldId::Unknown16},   {FieldId::Unknown20, FieldId::Unknown20},
    {FieldId::Unknown24, FieldId::Unknown24},   {FieldId::Unknown40, FieldId::Unknown40},
    {FieldId::Unknown44, FieldId::Unknown44},   {FieldId::Unknown48, FieldId::Unknown48},
    {FieldId::Unknown52, FieldId::Unknown52},   {FieldId::Unknown56, FieldId::Unknown56},
    {FieldId::Unknown60, FieldId::Unknown60},   {FieldId::Unknown64, FieldId::Unknown64},
    {FieldId::Unknown68, FieldId::Unknown68},   {FieldId::Unknown72, FieldId::Unknown72},
    {FieldId::Unknown76, FieldId::Unknown76},   {FieldId::Unknown80, FieldId::Unknown80},
    {FieldId::Unknown219, FieldId::Unknown219}, {FieldId::Unknown356, FieldId::Unknown249},
    {FieldId::Unknown362, FieldId::Unknown250}, {FieldId::Unknown363, FieldId::Unknown251},
    {FieldId::Unknown392, FieldId::Unknown253}, {FieldId::HifOnly396, FieldId::Unknown254},
    {FieldId::Unknown249, FieldId::Unknown255}, {FieldId::Unknown250, FieldId::Unknown356},
    {FieldId::Unknown251, FieldId::Unknown362}, {FieldId::Unknown253, FieldId::Unknown363},
    {FieldId::Unknown254, FieldId::Unknown392}, {FieldId::Unknown255, FieldId::ItmOnly28},
}};

}  // namespace kelvorn
