#include "game/powers.h"

#include <array>
#include <stdexcept>
#include <string>

#include "game/facts_data.h"

namespace kelvorn {

namespace {

// Power ids are signed bytes.
constexpr std::int32_t lowestPowerId = -128;
constexpr std::size_t powerIdCount = 256;

using PowerTexts = std::array<GameText, powerIdCount>;

std::vector<Power> ReadPowers() {
  const FactsReader table(facts::ItemPowersTsv);
  const FactsColumn id = table.Column("id"), enumName = table.Column("enum"),
                    recordFields = table.Column("record_fields"), text = table.Column("text");
  std::vector<Power> powers;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    const std::int32_t powerId = table.Number(row, id);
    if (powerId < lowestPowerId || powerId >= lowestPowerId + static_cast<std::int32_t>(powerIdCount)) {
      table.Fault(row, id, "is not a signed byte");
    }
    powers.push_back({powerId, table.Text(row, enumName), table.Text(row, recordFields), table.Text(row, text)});
  }
  return powers;
}

PowerTexts CompiledFor(ItemFormat game) {
  PowerTexts texts;
  texts.fill(CompileGameText(CatchAllPowerText, game));
  for (const Power& power : Powers()) {
    texts[static_cast<std::size_t>(power.id - lowestPowerId)] = CompileGameText(power.text, game);
  }
  return texts;
}

}  // namespace

const std::vector<Power>& Powers() {
  static const std::vector<Power> powers = ReadPowers();
  return powers;
}

std::int32_t PowerIdNamed(std::string_view enumName) {
  for (const Power& power : Powers()) {
    if (power.enumName == enumName) return power.id;
  }
  throw std::logic_error("no power is called " + std::string(enumName));
}

const GameText& PowerText(std::int32_t id, ItemFormat game) {
  static const PerGame<PowerTexts> texts{CompiledFor(ItemFormat::Itm), CompiledFor(ItemFormat::Hif)};
  return texts.Of(game).at(static_cast<std::size_t>(id - lowestPowerId));
}

}  // namespace kelvorn
