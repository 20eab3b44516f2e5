/*
 * Finds where a hero's values lie, by field name, in the generated layout tables. The rows of a
 * table, for one game where the two differ, go into a LayoutReader; ReadPlaces asks it for each of
 * the FieldNames and holds the item lists and the grid against the game's counts. The result is
 * kept from the first successful call on, and a missing field or a size that does not fit throws
 * std::logic_error before that.
 */
#include "game/hero_layouts.h"

#include <algorithm>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/game_player_layout.h"
#include "game/tables/hero_packed_layout.h"

namespace kelvorn {

namespace {

// A field's place in one of the tables: its name, offset and size, where it has an offset.
struct LayoutRow {
  std::string_view field;
  std::optional<std::int32_t> offset;
  std::optional<std::int32_t> size;
};

class LayoutReader {
 public:
  LayoutReader(std::string_view file, std::vector<LayoutRow> rows) : file_(file), rows_(std::move(rows)) {}

  BytePlace Place(std::string_view name) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const LayoutRow& row) { return row.field == name; });
    // Fault never returns, so the optionals read below are known to hold values. A row without an
    // offset or a size counts as missing.
    if (row == rows_.end() || !row->offset || !row->size) Fault("no field " + std::string(name));
    return {static_cast<std::size_t>(*row->offset), static_cast<std::size_t>(*row->size)};
  }

  // The end of the last field that has an offset.
  std::size_t End() const {
    std::size_t end = 0;
    for (const LayoutRow& row : rows_) {
      // Takes the maximum, so the rows need not be in order of offset.
      if (row.offset && row.size) end = std::max(end, static_cast<std::size_t>(*row.offset + *row.size));
    }
    return end;
  }

  [[noreturn]] void Fault(const std::string& what) const { throw std::logic_error(std::string(file_) + ": " + what); }

 private:
  // Only a view: the name must outlive the reader, as the string literals passed here do.
  std::string_view file_;
  std::vector<LayoutRow> rows_;
};

LayoutReader PackedHeroLayout() {
  std::vector<LayoutRow> rows;
  for (const facts::HeroPackedLayoutRow& row : facts::HeroPackedLayoutRows)
    rows.push_back({row.field, row.offset, row.size});
  return LayoutReader("hero_packed_layout.tsv", std::move(rows));
}

LayoutReader GamePlayerLayout(ItemFormat game) {
  std::vector<LayoutRow> rows;
  for (const facts::GamePlayerLayoutRow& row : facts::GamePlayerLayoutRows) {
    if (game == ItemFormat::Hif) {
      rows.push_back({row.field, row.gameFileOffsetHellfire, row.sizeHellfire});
    } else {
      rows.push_back({row.field, row.gameFileOffsetDiablo, row.sizeDiablo});
    }
  }
  return LayoutReader("game_player_layout.tsv", std::move(rows));
}

// Filled by place, and the members are all of one type, so two names swapped would still compile
// and give the wrong places.
struct FieldNames {
  std::string_view name, heroClass, level, gold, strength, magic, dexterity, body, inventory, count, grid, belt;
};

HeroPlaces ReadPlaces(const LayoutReader& layout, const FieldNames& names) {
  HeroPlaces places{layout.Place(names.name),
                    layout.Place(names.heroClass),
                    layout.Place(names.level),
                    layout.Place(names.gold),
                    layout.Place(names.strength),
                    layout.Place(names.magic),
                    layout.Place(names.dexterity),
                    layout.Place(names.body),
                    layout.Place(names.inventory),
                    layout.Place(names.count),
                    layout.Place(names.grid),
                    layout.Place(names.belt),
                    0,
                    layout.End()};
  // The division drops a remainder, so the product below must give the size back: 760 bytes make
  // 19 per item, while 770 would also make 19 but fail, as 19 * 40 is 760.
  places.itemSize = places.inventory.size / InventoryCount;
  if (places.inventory.size != places.itemSize * InventoryCount ||
      places.body.size != places.itemSize * BodySlotCount || places.belt.size != places.itemSize * BeltSlotCount ||
      places.grid.size != GridColumns * GridRows) {
    layout.Fault("lists of items or a grid of other sizes than the game's");
  }
  return places;
}

}  // namespace

const HeroPlaces& PackedHeroPlaces() {
  static const HeroPlaces places =
      ReadPlaces(PackedHeroLayout(), {"pName", "pClass", "pLevel", "pGold", "pBaseStr", "pBaseMag", "pBaseDex",
                                      "InvBody", "InvList", "_pNumInv", "InvGrid", "SpdList"});
  return places;
}

const HeroPlaces& GamePlayerPlaces(ItemFormat game) {
  constexpr FieldNames names{"_pName",      "_pClass", "_pLevel", "_pGold",   "_pStrength", "_pMagic",
                             "_pDexterity", "InvBody", "InvList", "_pNumInv", "InvGrid",    "SpdList"};
  // Both games are read on the first call, whichever is asked for, so a fault in either layout
  // throws for both.
  static const PerGame<HeroPlaces> places{ReadPlaces(GamePlayerLayout(ItemFormat::Itm), names),
                                          ReadPlaces(GamePlayerLayout(ItemFormat::Hif), names)};
  return places.Of(game);
}

}  // namespace kelvorn
