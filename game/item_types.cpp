/*
 * Finds an item type's two names by scanning the table for its id.
 */
#include "game/item_types.h"

#include "game/tables/item_types.h"

namespace kelvorn {

ItemTypeNames ItemTypeNamesOf(std::int32_t itemType) {
  for (const facts::ItemTypesRow& row : facts::ItemTypesRows) {
    if (row.id == itemType) return {row.meaning, row.enumName};
  }
  return {};
}

}  // namespace kelvorn
