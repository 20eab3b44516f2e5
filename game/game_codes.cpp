/*
 * Finds the numbers behind the game's enum names by searching its fact tables. The public
 * functions each pick a table and pass it to CodeNamed or BitNamed, which share the search in
 * RowNamed and differ in the column and number form they read. A name its table lacks ends in
 * std::logic_error.
 */
#include "game/game_codes.h"

#include <stdexcept>
#include <string>

#include "game/facts_data.h"

namespace kelvorn {

namespace {

// The rules look each code up once and keep it, so a plain search of the table is enough.
std::size_t RowNamed(const FactsReader& table, const FactsTable& facts, std::string_view name) {
  // The whole cell must match, letter case included, and the first matching row is taken.
  const FactsColumn enumName = table.Column("enum");
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (table.Text(row, enumName) == name) return row;
  }
  throw std::logic_error(std::string(facts.file) + ": no code is called " + std::string(name));
}

std::int32_t CodeNamed(const FactsTable& facts, std::string_view name) {
  const FactsReader table(facts);
  return table.Number(RowNamed(table, facts, name), table.Column("id"));
}

// Read as unsigned hexadecimal, so the highest bit, 80000000, fits; it would not fit the signed
// result of CodeNamed.
std::uint32_t BitNamed(const FactsTable& facts, std::string_view name) {
  const FactsReader table(facts);
  return table.HexNumber(RowNamed(table, facts, name), table.Column("value_hex"));
}

}  // namespace

std::int32_t ItemTypeCode(std::string_view name) { return CodeNamed(facts::ItemTypesTsv, name); }
std::int32_t ItemClassCode(std::string_view name) { return CodeNamed(facts::ItemClassesTsv, name); }
std::int32_t EquipPlaceCode(std::string_view name) { return CodeNamed(facts::EquipLocationsTsv, name); }
std::int32_t GraphicCode(std::string_view name) { return CodeNamed(facts::ItemCursorsTsv, name); }
std::int32_t MiscIdCode(std::string_view name) { return CodeNamed(facts::MiscIdsTsv, name); }
std::int32_t SpellCode(std::string_view name) { return CodeNamed(facts::SpellsTsv, name); }
std::uint32_t EffectBit(std::string_view name) { return BitNamed(facts::ItemFlagsTsv, name); }
std::uint32_t HellfireEffectBit(std::string_view name) { return BitNamed(facts::ItemDamacFlagsHellfireTsv, name); }

}  // namespace kelvorn
