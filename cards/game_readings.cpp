#include "cards/game_readings.h"

#include <array>

#include "game/game_text.h"
#include "game/games.h"

namespace kelvorn {

namespace {

struct ReadingRow {
  FieldId field;
  std::string_view notation;  // the game's reading, in the notation of its texts (game_text.h)
  std::string_view how;
  bool uncertain;
};

// The game's item structure has plain chars here, which we take to be signed as its compiler made
// them: inferred, not seen.
constexpr std::string_view signedByte = "the byte as a signed number";
constexpr std::array<ReadingRow, 5> rows{{
    {FieldId::StrRequired, "{StrRequired}", signedByte, true},
    {FieldId::DexRequired, "{DexRequired}", signedByte, true},
    {FieldId::SpellLevel, "{SpellLevel}", "only the low byte, as a signed number", true},
    {FieldId::Life, "{Life>>6}", "all four bytes, in 64ths", false},
    {FieldId::Mana, "{Mana>>6}", "all four bytes, in 64ths", false},
}};

const GameText& Compiled(std::size_t row, ItemFormat game) {
  static const auto compile = [](ItemFormat format) {
    std::array<GameText, rows.size()> texts;
    for (std::size_t i = 0; i < rows.size(); ++i) texts[i] = CompileGameText(rows[i].notation, format);
    return texts;
  };
  static const PerGame<std::array<GameText, rows.size()>> texts{compile(ItemFormat::Itm), compile(ItemFormat::Hif)};
  return texts.Of(game)[row];
}

}  // namespace

std::optional<GameReading> GameReadingOf(const RecordView& record, FieldId field) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].field != field) continue;
    return GameReading{rows[row].how, FillText(Compiled(row, record.Format()), record).text, rows[row].uncertain};
  }
  return std::nullopt;
}

}  // namespace kelvorn
