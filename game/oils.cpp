/*
 * Builds the list of oils on first use, joining each oil's row with the name of its misc id, and
 * finds an oil by its index. A compile-time check on the numbering backs the lookup by place.
 */
#include "game/oils.h"

#include "game/rows_by_index.h"
#include "game/tables/misc_ids.h"
#include "game/tables/oils.h"

namespace kelvorn {

namespace {

std::string_view MiscNameOf(std::int32_t miscId) {
  for (const facts::MiscIdsRow& row : facts::MiscIdsRows) {
    if (row.id == miscId) return row.enumName;
  }
  // An id without a row gives an empty name, not an error.
  return {};
}

std::vector<Oil> ReadOils() {
  std::vector<Oil> oils;
  for (const facts::OilsRow& row : facts::OilsRows)
    oils.push_back({row.index, row.name, row.level, row.value, row.misc, MiscNameOf(row.misc)});
  return RowsByIndex(oils, [](const Oil& oil) { return std::optional<std::int32_t>(oil.index); });
}

static_assert(EachIndexOnce(facts::OilsRows,
                            [](const facts::OilsRow& row) { return std::optional<std::int32_t>(row.index); }),
              "oils.tsv numbers the oils 0, 1, 2, ... once each");

}  // namespace

const std::vector<Oil>& Oils() {
  static const std::vector<Oil> oils = ReadOils();
  return oils;
}

const Oil* OilOf(std::int32_t index) { return RowAt(Oils(), index); }

}  // namespace kelvorn
