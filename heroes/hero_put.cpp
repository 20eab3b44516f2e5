/*
 * Puts one item into copies of a save's decoded files and encodes them into a new archive. PutItem
 * first refuses what cannot be put, then finds the place, writes the grid and count, then the
 * item, then the gold, and encodes last. Since the save is only read, an exception at any step
 * leaves it unchanged. The game file may be absent; where both files exist they must hold the same
 * inventory beforehand, and they get the same grid, count and gold.
 */
#include "heroes/hero_put.h"

#include "game/base_items.h"
#include "game/game_codes.h"
#include "game/games.h"
#include "game/graphic_sizes.h"
#include "heroes/byte_places.h"
#include "heroes/hero.h"
#include "heroes/hero_files.h"
#include "heroes/save_codec.h"
#include "heroes/save_refusals.h"

namespace kelvorn {

namespace {

constexpr char heroFile[] = "hero";
constexpr char gameFile[] = "game";
constexpr std::int32_t goldIndex = 0;
// The most a pile of gold holds: Diablo's limit, and Hellfire's with the Auric amulet worn.
constexpr PerGame<std::int32_t> largestPile{5000, 10000};

// A decoded file with its places: the hero file, or the game file.
struct Holder {
  std::string& bytes;
  const HeroPlaces& places;
};

CellSize SizeOf(const RecordView& record, ItemFormat game) {
  const std::int32_t graphic = record.Word(FieldId::Graphic);
  const GraphicSize* size = GraphicSizeOf(graphic, game);
  if (size == nullptr || size->widthCells <= 0 || size->heightCells <= 0) throw NoInventorySize(graphic);
  return {static_cast<std::size_t>(size->widthCells), static_cast<std::size_t>(size->heightCells)};
}

const BaseItem& CheckedBase(const RecordView& record, ItemFormat game) {
  const std::int32_t index = record.Word(FieldId::TransferCode);
  const BaseItem* base = BaseItemOf(index, game);
  // A row of class ICLASS_NONE counts as no base item, the same as an index with no row.
  if (base == nullptr || base->itemClass == codes::ICLASS_NONE) throw NoSuchBaseItem(index, GameName(game));
  if (base->miscId == codes::IMISC_EAR) throw EarRefused();
  return *base;
}

// The sum of the piles of gold in the inventory and on the belt, from the hero file's packed items.
std::int32_t GoldOf(std::string_view hero, std::size_t count) {
  std::int32_t gold = 0;
  const auto add = [&](const HeroSlot& slot) {
    const PackedItem packed = HeroFileItem(hero, slot);
    if (PackedIndex(packed) != goldIndex) return;
    ItemRecord bytes{};
    RecordView record(bytes, ItemFormat::Hif);
    UnpackItem(packed, record);
    gold += record.Word(FieldId::UnidPrice);
  };
  for (std::size_t i = 0; i < count; ++i) add({SlotArea::Inventory, i});
  for (std::size_t i = 0; i < BeltSlotCount; ++i) add({SlotArea::Belt, i});
  return gold;
}

// Where the item goes in the inventory: its place in the list and its cells.
struct InventoryPlace {
  std::size_t index;
  std::vector<std::size_t> cells;
};

InventoryPlace PlaceIn(InventoryGrid& grid, std::size_t count, const PutPlace& place, CellSize size) {
  if (place.kind == PutPlace::Kind::Slot) {
    const std::size_t index = place.slot.index;
    if (index >= count) throw NoSuchInventoryItem(index, count);
    // The old item's cells are looked up before ClearItem takes it off the grid, and it is taken
    // off before the test for room, so that the new item may use the same cells.
    const std::vector<std::size_t> old = ItemCells(grid, count)[index];
    ClearItem(grid, index);
    // The bottom left cell is kept, so an item larger than the old one needs the further cells
    // from that corner to be free.
    const std::optional<std::vector<std::size_t>> cells = RectangleAt(BottomLeftCell(old), size);
    if (!cells || !AllFree(grid, *cells)) throw DoesNotFitThere(size.width, size.height, index);
    return {index, *cells};
  }
  if (count >= InventoryCount) throw InventoryFull();
  std::size_t bottomLeft = place.cell;
  if (place.kind == PutPlace::Kind::FirstFree) {
    const std::optional<std::size_t> free = FirstFreePlace(grid, size);
    if (!free) throw NoRoom(size.width, size.height);
    bottomLeft = *free;
  }
  const std::optional<std::vector<std::size_t>> cells = RectangleAt(bottomLeft, size);
  if (!cells || !AllFree(grid, *cells)) throw CellsTaken(size.width, size.height, bottomLeft);
  // A new item goes at the end of the list: with 5 items, indices 0 to 4 are taken and this one
  // gets 5.
  return {count, *cells};
}

}  // namespace

PutResult PutItem(const HeroSave& save, const PutPlace& place, const ItemRecord& item, ItemFormat format) {
  const ItemFormat game = save.kind.game;
  if (!save.kind.singlePlayer) throw MultiplayerNotWritten();
  if (format != game) throw ItemOfOtherGame(GameName(format), GameName(game));
  if (place.kind == PutPlace::Kind::Slot && place.slot.area == SlotArea::Body) throw BodySlotRefused();
  ReadHero(save);  // the grids must match their lists before anything is changed

  ItemRecord bytes = item;
  RecordView record(bytes, game);
  const BaseItem& base = CheckedBase(record, game);
  const CellSize size = SizeOf(record, game);
  if (record.Word(FieldId::TransferCode) == goldIndex) {
    const std::int32_t amount = record.Word(FieldId::UnidPrice);
    if (amount < 1 || amount > largestPile.Of(game)) throw PileOutOfRange(amount, largestPile.Of(game));
  }

  std::string hero = save.hero;
  std::optional<std::string> gameBytes = save.game;
  std::vector<Holder> holders{{hero, PackedHeroPlaces()}};
  // The game file goes last so that back() below picks it where there is one; with the hero file
  // alone, that file is compared with itself.
  if (gameBytes) holders.push_back({*gameBytes, GamePlayerPlaces(game)});
  // The inventory is written into both files alike, so both must hold the same one.
  const Holder& main = holders.back();
  for (const Holder& holder : holders) {
    if (GridOf(holder.bytes, holder.places) != GridOf(main.bytes, main.places) ||
        ReadPlace(holder.bytes, holder.places.count) != ReadPlace(main.bytes, main.places.count)) {
      throw FilesHoldOtherInventories();
    }
  }
  std::size_t count = static_cast<std::size_t>(ReadPlace(main.bytes, main.places.count));

  PutResult result;
  if (place.kind == PutPlace::Kind::Slot && place.slot.area == SlotArea::Belt) {
    if (size.width != 1 || size.height != 1 || !base.usable || record.Word(FieldId::TransferCode) == goldIndex) {
      throw NotForTheBelt();
    }
    // An item on the belt covers no grid cells, so grid and count stay as they are and
    // result.cells stays empty, by which PlaceText knows to give the slot's name alone.
    result.slot = place.slot;
  } else {
    InventoryGrid grid = GridOf(main.bytes, main.places);
    const InventoryPlace where = PlaceIn(grid, count, place, size);
    MarkItem(grid, where.cells, where.index);
    // Replacing one of 5 items leaves the count at 5; adding one at index 5 makes it 6.
    count = std::max(count, where.index + 1);
    result.slot = {SlotArea::Inventory, where.index};
    result.cells = where.cells;
    for (Holder& holder : holders) {
      SetGrid(holder.bytes, holder.places, grid);
      WritePlace(holder.bytes, holder.places.count, static_cast<std::int32_t>(count));
    }
  }

  // The stats come from the game file where there is one, else from the hero file.
  result.usable = MeetsRequirements(record, main.bytes, main.places);
  // The record is a view of bytes, so the flag has to be set before bytes is copied into the game
  // file below.
  record.SetWord(FieldId::UseAllowed, result.usable ? 1 : 0);
  SetHeroFileItem(hero, result.slot, PackItem(record));
  if (gameBytes) SetGameFileItem(*gameBytes, game, result.slot, bytes);
  // Summed only after the item is in the hero file, so that a new pile counts and a replaced one
  // does not: piles of 5000 and 300, with the 300 replaced by 1000, give 6000.
  const std::int32_t gold = GoldOf(hero, count);
  for (Holder& holder : holders) WritePlace(holder.bytes, holder.places.gold, gold);

  const std::string password = SinglePlayerPassword();
  std::vector<NamedFile> files{{heroFile, EncodeSaveFile(hero, password)}};
  if (gameBytes) files.push_back({gameFile, EncodeSaveFile(*gameBytes, password)});
  result.archive = save.archive.Replaced(files);
  return result;
}

std::string PlaceText(const PutResult& result) {
  if (result.cells.empty()) return SlotName(result.slot);
  const std::size_t bottomLeft = BottomLeftCell(result.cells);
  // Cells are numbered row by row from 0, while the words count from 1: cell 2 * GridColumns is
  // column 1, row 3.
  return SlotName(result.slot) + " (column " + std::to_string(bottomLeft % GridColumns + 1) + ", row " +
         std::to_string(bottomLeft / GridColumns + 1) + ")";
}

}  // namespace kelvorn
