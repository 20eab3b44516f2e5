// The game's texts in their notation: every power's text compiles in both games and reads just
// the record fields its table row names.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/powers.h"

using namespace kelvorn;

namespace {

std::set<std::string> Listed(std::string_view recordFields) {
  // A remark in parentheses at the end, " (Hellfire only)", is the table's own.
  const std::size_t remark = recordFields.find(" (");
  const std::string listed(recordFields.substr(0, remark));
  std::set<std::string> names;
  if (listed == "(none)") return names;
  for (std::size_t from = 0;;) {
    const std::size_t comma = listed.find(", ", from);
    names.insert(listed.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return names;
    from = comma + 2;
  }
}

TEST(GameText, EveryPowerTextReadsTheFieldsItsRowNames) {
  for (const Power& power : Powers()) {
    if (power.id == -1) continue;  // the byte for no power names the bytes themselves
    std::set<std::string> read;
    for (const ItemFormat game : {ItemFormat::Itm, ItemFormat::Hif}) {
      for (FieldId field : CompileGameText(power.text, game).fields) read.emplace(FieldOf(field).name);
    }
    EXPECT_EQ(read, Listed(power.recordFields)) << power.enumName;
  }
}

}  // namespace
