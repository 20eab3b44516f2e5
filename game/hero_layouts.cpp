#include "game/hero_layouts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/facts_data.h"

namespace kelvorn {

namespace {

// The columns of one table that give a field's name, offset and size.
struct LayoutColumns {
  const FactsTable& table;
  std::string_view field, offset, size;
};

class LayoutReader {
 public:
  explicit LayoutReader(const LayoutColumns& columns)
      : file_(columns.table.file),
        reader_(columns.table),
        field_(reader_.Column(columns.field)),
        offset_(reader_.Column(columns.offset)),
        size_(reader_.Column(columns.size)) {}

  BytePlace Place(std::string_view name) const {
    std::size_t row = 0;
    while (row < reader_.Rows() && reader_.Text(row, field_) != name) ++row;
    if (row == reader_.Rows()) throw std::logic_error(std::string(file_) + ": no field " + std::string(name));
    return {static_cast<std::size_t>(reader_.Number(row, offset_)), static_cast<std::size_t>(reader_.Number(row, size_))};
  }

  // The end of the last field that has an offset.
  std::size_t End() const {
    std::size_t end = 0;
    for (std::size_t row = 0; row < reader_.Rows(); ++row) {
      const std::optional<std::int32_t> offset = reader_.NumberOrNone(row, offset_);
      const std::optional<std::int32_t> size = reader_.NumberOrNone(row, size_);
      if (offset && size) end = std::max(end, static_cast<std::size_t>(*offset + *size));
    }
    return end;
  }

  [[noreturn]] void Fault(const std::string& what) const { throw std::logic_error(std::string(file_) + ": " + what); }

 private:
  std::string_view file_;
  FactsReader reader_;
  FactsColumn field_, offset_, size_;
};

struct FieldNames {
  std::string_view name, heroClass, level, gold, strength, magic, dexterity, body, inventory, count, grid, belt;
};

HeroPlaces ReadPlaces(const LayoutReader& layout, const FieldNames& names) {
  HeroPlaces places{layout.Place(names.name),     layout.Place(names.heroClass), layout.Place(names.level),
                    layout.Place(names.gold),     layout.Place(names.strength),  layout.Place(names.magic),
                    layout.Place(names.dexterity), layout.Place(names.body),     layout.Place(names.inventory),
                    layout.Place(names.count),    layout.Place(names.grid),      layout.Place(names.belt),
                    0,                            layout.End()};
  places.itemSize = places.inventory.size / InventoryCount;
  if (places.inventory.size != places.itemSize * InventoryCount || places.body.size != places.itemSize * BodySlotCount ||
      places.belt.size != places.itemSize * BeltSlotCount || places.grid.size != GridColumns * GridRows) {
    layout.Fault("lists of items or a grid of other sizes than the game's");
  }
  return places;
}

}  // namespace

const HeroPlaces& PackedHeroPlaces() {
  static const HeroPlaces places = ReadPlaces(
      LayoutReader({facts::HeroPackedLayoutTsv, "field", "offset", "size"}),
      {"pName", "pClass", "pLevel", "pGold", "pBaseStr", "pBaseMag", "pBaseDex", "InvBody", "InvList", "_pNumInv",
       "InvGrid", "SpdList"});
  return places;
}

const HeroPlaces& GamePlayerPlaces(ItemFormat game) {
  constexpr FieldNames names{"_pName",  "_pClass",  "_pLevel",  "_pGold",   "_pStrength", "_pMagic",
                             "_pDexterity", "InvBody", "InvList", "_pNumInv", "InvGrid",    "SpdList"};
  static const PerGame<HeroPlaces> places{
      ReadPlaces(LayoutReader({facts::GamePlayerLayoutTsv, "field", "game_file_offset_diablo", "size_diablo"}), names),
      ReadPlaces(LayoutReader({facts::GamePlayerLayoutTsv, "field", "game_file_offset_hellfire", "size_hellfire"}),
                 names)};
  return places.Of(game);
}

}  // namespace kelvorn
