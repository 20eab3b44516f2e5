#include "game/affixes.h"

#include "game/facts_data.h"
#include "game/rows_by_index.h"

namespace kelvorn {

namespace {

AffixKind KindOf(const FactsReader& table, std::size_t row, FactsColumn column) {
  return table.Either(row, column, "prefix", "suffix") ? AffixKind::Prefix : AffixKind::Suffix;
}

AffixAlignment AlignmentOf(const FactsReader& table, std::size_t row, FactsColumn column) {
  const std::string_view cell = table.Text(row, column);
  if (cell == "any") return AffixAlignment::Any;
  if (cell == "good") return AffixAlignment::Good;
  if (cell == "evil") return AffixAlignment::Evil;
  table.Fault(row, column, "\"" + std::string(cell) + "\" is no alignment");
}

std::vector<Affix> ReadAffixes() {
  const FactsReader table(facts::AffixesTsv);
  const FactsColumn kind = table.Column("kind"), index = table.Column("index"), games = table.Column("game"),
                    name = table.Column("name"), powerId = table.Column("power_id"), powerName = table.Column("power"),
                    param1 = table.Column("param1"), param2 = table.Column("param2"),
                    minLevel = table.Column("min_level"), itemKinds = table.Column("item_types_hex"),
                    alignment = table.Column("alignment"), doubleChance = table.Column("double_chance"),
                    useful = table.Column("useful"), minGold = table.Column("min_gold"),
                    maxGold = table.Column("max_gold"), multiplier = table.Column("multiplier");
  std::vector<Affix> affixes;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    affixes.push_back({KindOf(table, row, kind),
                       table.Number(row, index),
                       table.GamesOf(row, games),
                       table.Text(row, name),
                       table.Number(row, powerId),
                       table.Text(row, powerName),
                       table.Number(row, param1),
                       table.Number(row, param2),
                       table.Number(row, minLevel),
                       table.HexNumber(row, itemKinds),
                       AlignmentOf(table, row, alignment),
                       table.Either(row, doubleChance, "yes", "no"),
                       table.Either(row, useful, "yes", "no"),
                       table.Number(row, minGold),
                       table.Number(row, maxGold),
                       table.Number(row, multiplier)});
  }
  return affixes;
}

std::vector<Affix> AffixesOfGame(AffixKind kind, ItemFormat game) {
  return RowsByIndex(Affixes(), [kind, game](const Affix& affix) {
    return affix.kind == kind && InGame(affix.games, game) ? std::optional<std::int32_t>(affix.index) : std::nullopt;
  }, facts::AffixesTsv.file);
}

}  // namespace

const std::vector<Affix>& Affixes() {
  static const std::vector<Affix> affixes = ReadAffixes();
  return affixes;
}

const std::vector<Affix>& Affixes(AffixKind kind, ItemFormat game) {
  static const PerGame<std::vector<Affix>> prefixes{AffixesOfGame(AffixKind::Prefix, ItemFormat::Itm),
                                                    AffixesOfGame(AffixKind::Prefix, ItemFormat::Hif)};
  static const PerGame<std::vector<Affix>> suffixes{AffixesOfGame(AffixKind::Suffix, ItemFormat::Itm),
                                                    AffixesOfGame(AffixKind::Suffix, ItemFormat::Hif)};
  return (kind == AffixKind::Prefix ? prefixes : suffixes).Of(game);
}

const Affix* AffixOf(AffixKind kind, std::int32_t index, ItemFormat game) {
  return RowAt(Affixes(kind, game), index);
}

}  // namespace kelvorn
