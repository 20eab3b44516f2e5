/*
 * Copies the compiled table of misc ids into a list on the first call and hands out that same list
 * from then on.
 */
#include "game/misc_ids.h"

#include "game/tables/misc_ids.h"

namespace kelvorn {

namespace {

std::vector<MiscIdEntry> ReadMiscIds() {
  std::vector<MiscIdEntry> ids;
  for (const facts::MiscIdsRow& row : facts::MiscIdsRows) ids.push_back({row.id, row.enumName, row.meaning, row.game});
  return ids;
}

}  // namespace

const std::vector<MiscIdEntry>& MiscIds() {
  static const std::vector<MiscIdEntry> ids = ReadMiscIds();
  return ids;
}

}  // namespace kelvorn
