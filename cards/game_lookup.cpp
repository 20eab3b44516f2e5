/*
 * Turns the row tables into one lookup structure per game, so that ids index straight into arrays
 * and vectors. The first query for either game builds both structures, and later queries only read
 * them. Results are references, pointers and views, not copies of the compiled texts.
 */
#include "cards/game_lookup.h"

#include <array>
#include <stdexcept>
#include <string>

#include "cards/game_tables.h"

namespace kelvorn {

namespace {

// Power ids are signed bytes.
constexpr int lowestPowerId = -128;
constexpr std::size_t powerIdCount = 256;

struct GameLookup {
  std::array<GameText, powerIdCount> powers;
  std::vector<UniqueItem> uniques;
  std::vector<std::string_view> spellNames;  // by id; empty where the game has no such spell
  std::vector<std::vector<GameText>> miscLines;  // by misc id
};

// Searches the rows in order, so the first match wins; an unknown name throws and stops the lookup
// from being built.
int PowerIdNamed(std::string_view name) {
  for (const PowerTextRow& row : PowerTextRows()) {
    if (row.name == name) return row.id;
  }
  throw std::logic_error("no power is called " + std::string(name));
}

GameLookup LookupFor(ItemFormat game) {
  GameLookup lookup;
  const GameText catchAll = CompileGameText(CatchAllPowerText, game);
  // Filling comes first: the rows then overwrite their own slots, and ids without a row keep the
  // catch-all.
  lookup.powers.fill(catchAll);
  for (const PowerTextRow& row : PowerTextRows()) {
    // Shifts the signed id to a slot: -128 goes to 0, -1 to 127 and 127 to 255.
    lookup.powers[static_cast<std::size_t>(row.id - lowestPowerId)] = CompileGameText(row.text, game);
  }

  for (const UniqueItemRow& row : UniqueItemRows()) {
    if (!InGame(row.games, game)) continue;
    // UniqueItemOf uses the number as a position, so each kept row's index must equal the count
    // kept before it; the other game's rows don't count.
    if (row.index != static_cast<int>(lookup.uniques.size())) {
      throw std::logic_error("unique item table out of order at " + std::string(row.name));
    }
    UniqueItem unique{row.name, {}};
    for (std::string_view power : row.powers) {
      if (!power.empty()) unique.powers.push_back(PowerIdNamed(power));
    }
    lookup.uniques.push_back(std::move(unique));
  }

  for (const SpellNameRow& row : SpellNameRows()) {
    const std::string_view name = game == ItemFormat::Itm ? row.diablo : row.hellfire;
    if (name.empty()) continue;
    // Id 5 on an empty vector grows it to 6, leaving 0 to 4 as empty names, which SpellName
    // reports as none.
    if (lookup.spellNames.size() <= static_cast<std::size_t>(row.id)) lookup.spellNames.resize(row.id + 1);
    lookup.spellNames[row.id] = name;
  }

  for (const MiscLinesRow& row : MiscLinesRows()) {
    if (!InGame(row.games, game)) continue;
    if (lookup.miscLines.size() <= static_cast<std::size_t>(row.miscId)) lookup.miscLines.resize(row.miscId + 1);
    for (std::string_view line : row.lines) {
      if (!line.empty()) lookup.miscLines[row.miscId].push_back(CompileGameText(line, game));
    }
  }
  return lookup;
}

const GameLookup& Lookup(ItemFormat game) {
  static const GameLookup diablo = LookupFor(ItemFormat::Itm);
  static const GameLookup hellfire = LookupFor(ItemFormat::Hif);
  // Any format but Itm gets Hellfire's tables.
  return game == ItemFormat::Itm ? diablo : hellfire;
}

}  // namespace

const GameText& PowerText(int id, ItemFormat game) {
  // An id outside -128 to 127 makes at() throw: 128 gives slot 256, and -129 wraps to a huge
  // index.
  return Lookup(game).powers.at(static_cast<std::size_t>(id - lowestPowerId));
}

const UniqueItem* UniqueItemOf(std::int32_t number, ItemFormat game) {
  const std::vector<UniqueItem>& uniques = Lookup(game).uniques;
  if (number < 0 || static_cast<std::size_t>(number) >= uniques.size()) return nullptr;
  return &uniques[static_cast<std::size_t>(number)];
}

std::size_t UniqueItemCount(ItemFormat game) { return Lookup(game).uniques.size(); }

std::optional<std::string_view> SpellName(std::int32_t id, ItemFormat game) {
  const std::vector<std::string_view>& names = Lookup(game).spellNames;
  if (id < 0 || static_cast<std::size_t>(id) >= names.size() || names[static_cast<std::size_t>(id)].empty()) {
    return std::nullopt;
  }
  return names[static_cast<std::size_t>(id)];
}

const std::vector<GameText>& MiscLines(std::int32_t miscId, ItemFormat game) {
  // Static, so the returned reference outlives the call.
  static const std::vector<GameText> none;
  const auto& lines = Lookup(game).miscLines;
  if (miscId < 0 || static_cast<std::size_t>(miscId) >= lines.size()) return none;
  return lines[static_cast<std::size_t>(miscId)];
}

}  // namespace kelvorn
