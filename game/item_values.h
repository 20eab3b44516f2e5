#pragma once
// The identified price of a magic item or a staff (CalcItemValue), from its value slots.

#include "game/item_under_way.h"

namespace kelvorn {

// Price from the two multipliers (Sfv, Sfn) and two gold values (Pfv, Pfn) and UnidPrice, which it
// leaves as it is: a positive multiplier multiplies UnidPrice, a negative one divides it, and the
// gold values are added; a price of 0 or less becomes 1.
void SetIdentifiedPrice(ItemUnderWay& item);

}  // namespace kelvorn
