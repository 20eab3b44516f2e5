/*
 * Computes an item's identified price from its value slots and stores it.
 */
#include "game/item_values.h"

#include "game/game_arithmetic.h"

namespace kelvorn {

void SetIdentifiedPrice(ItemUnderWay& item) {
  const std::int32_t multiplier = Plus(item.Get(FieldId::Sfv), item.Get(FieldId::Sfn));
  const std::int32_t price = item.Get(FieldId::UnidPrice);
  // Stays 0 when the multipliers cancel out, so UnidPrice then adds nothing to the price.
  std::int32_t value = 0;
  if (multiplier > 0) value = Times(multiplier, price);
  if (multiplier < 0) value = DividedBy(price, multiplier);
  value = Plus(Plus(item.Get(FieldId::Pfv), item.Get(FieldId::Pfn)), value);
  item.Set(FieldId::Price, value > 0 ? value : 1);
}

}  // namespace kelvorn
