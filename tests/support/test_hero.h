#pragma once
// Heroes of both games for tests, laid out from the published tables of the hero and game files by
// the tests' own code: a hero file with every item packed, a game file with every item whole,
// and the save that holds them with a level file beside, through the tests' own save encoder.

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "game/graphic_sizes.h"
#include "game/item_rebuild.h"
#include "game/packed_item.h"
#include "items/item_record.h"
#include "support/save_encoder.h"

namespace test_hero {

using kelvorn::FieldId;
using kelvorn::ItemFormat;
using kelvorn::ItemRecord;
using kelvorn::RecordView;

// An item as the game makes it from a base index and a seed with no other choice: a plain one.
inline ItemRecord PlainItem(ItemFormat game, std::int32_t index, std::int32_t seed, std::int32_t gold = 0) {
  ItemRecord bytes{};
  RecordView record(bytes, game);
  record.SetWord(FieldId::TransferCode, index);
  record.SetWord(FieldId::UniCode, seed);
  record.SetWord(FieldId::UnidPrice, gold);
  // What the game keeps of a plain item besides: a rebuild takes them from the record.
  if (index != 0) {
    record.SetWord(FieldId::Durability, 20);
    record.SetWord(FieldId::MaxDurability, 20);
  }
  ItemRecord made = kelvorn::RebuildItem(record).bytes;
  RecordView(made, game).SetWord(FieldId::UseAllowed, 1);
  return made;
}

struct InventoryItem {
  ItemRecord record;
  int column, row;  // of the bottom-left cell, from 0, row 0 at the top
};

struct Hero {
  ItemFormat game = ItemFormat::Itm;
  std::string name = "Aldric";
  int heroClass = 0, level = 12, strength = 40, magic = 20, dexterity = 30;
  std::array<std::optional<ItemRecord>, 7> body;
  std::vector<InventoryItem> inventory;
  std::array<std::optional<ItemRecord>, 8> belt;
  bool withGame = true;
};

// The places of the published tables: the hero file's, then the game file's in Diablo and Hellfire.
struct Places {
  std::size_t name, heroClass, strength, magic, dexterity, level, gold, body, inventory, count, grid, belt, end;
  std::size_t countSize, statSize, itemSize;
};
inline const Places heroFile{16, 48, 49, 50, 51, 53, 59, 124, 257, 1057, 1017, 1058, 1266, 1, 1, 19};
inline Places GameFile(ItemFormat game) {
  if (game == ItemFormat::Itm)
    return {499, 531, 535, 543, 551, 619, 639, 1071, 3647, 18367, 18371, 18411, 179 + 21680, 4, 4, 368};
  return {563, 595, 599, 607, 615, 683, 703, 1151, 3755, 18635, 18639, 18679, 243 + 21920, 4, 4, 372};
}

inline void Put(std::string& bytes, std::size_t at, std::int64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[at + i] = static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
}

inline int Gold(const Hero& hero) {
  int gold = 0;
  for (const InventoryItem& item : hero.inventory) {
    ItemRecord bytes = item.record;
    const RecordView record(bytes, hero.game);
    if (record.Word(FieldId::TransferCode) == 0) gold += record.Word(FieldId::UnidPrice);
  }
  return gold;
}

inline std::array<std::int8_t, 40> Grid(const Hero& hero) {
  std::array<std::int8_t, 40> grid{};
  for (std::size_t n = 0; n < hero.inventory.size(); ++n) {
    ItemRecord bytes = hero.inventory[n].record;
    const auto* size = kelvorn::GraphicSizeOf(RecordView(bytes, hero.game).Word(FieldId::Graphic), hero.game);
    for (int row = hero.inventory[n].row - size->heightCells + 1; row <= hero.inventory[n].row; ++row) {
      for (int column = hero.inventory[n].column; column < hero.inventory[n].column + size->widthCells; ++column) {
        grid[static_cast<std::size_t>(row * 10 + column)] = static_cast<std::int8_t>(-(static_cast<int>(n) + 1));
      }
    }
    grid[static_cast<std::size_t>(hero.inventory[n].row * 10 + hero.inventory[n].column)] =
        static_cast<std::int8_t>(n + 1);
  }
  return grid;
}

// The file's item: packed in the hero file, whole after the record's header in the game file.
inline std::string ItemBytes(const std::optional<ItemRecord>& item, ItemFormat game, bool packed) {
  const std::size_t header = game == ItemFormat::Itm ? 32 : 28;
  if (packed) {
    if (!item) return std::string("\0\0\0\0\0\0\xFF\xFF", 8) + std::string(11, '\0');
    ItemRecord bytes = *item;
    const kelvorn::PackedItem form = kelvorn::PackItem(RecordView(bytes, game));
    return std::string(form.begin(), form.end());
  }
  if (!item) return std::string(8, '\0') + std::string(4, '\xFF') + std::string(400 - header - 12, '\0');
  return std::string(item->begin() + header, item->end());
}

inline std::string Lay(const Hero& hero, const Places& at, std::string bytes, bool packed) {
  bytes.replace(at.name, hero.name.size(), hero.name);
  Put(bytes, at.heroClass, hero.heroClass, 1);
  Put(bytes, at.strength, hero.strength, at.statSize);
  Put(bytes, at.magic, hero.magic, at.statSize);
  Put(bytes, at.dexterity, hero.dexterity, at.statSize);
  Put(bytes, at.level, hero.level, 1);
  Put(bytes, at.gold, Gold(hero), 4);
  const auto lay = [&](std::size_t list, std::size_t k, const std::optional<ItemRecord>& item) {
    const std::string laid = ItemBytes(item, hero.game, packed);
    bytes.replace(list + k * at.itemSize, laid.size(), laid);
  };
  for (std::size_t k = 0; k < 7; ++k) lay(at.body, k, hero.body[k]);
  for (std::size_t k = 0; k < 40; ++k) {
    lay(at.inventory, k,
        k < hero.inventory.size() ? std::optional<ItemRecord>(hero.inventory[k].record) : std::nullopt);
  }
  for (std::size_t k = 0; k < 8; ++k) lay(at.belt, k, hero.belt[k]);
  Put(bytes, at.count, static_cast<std::int64_t>(hero.inventory.size()), at.countSize);
  const std::array<std::int8_t, 40> grid = Grid(hero);
  std::memcpy(&bytes[at.grid], grid.data(), grid.size());
  return bytes;
}

inline std::string HeroFile(const Hero& hero) { return Lay(hero, heroFile, std::string(1266, '\0'), true); }

inline std::string GameFile(const Hero& hero) {
  std::string bytes(GameFile(hero.game).end, '\0');
  bytes += std::string(700, '\x5A');  // what lies after the player: the level
  bytes.replace(0, 4, hero.game == ItemFormat::Itm ? "RETL" : "HELF");
  return Lay(hero, GameFile(hero.game), bytes, false);
}

inline std::string Level() {
  std::string level(9000, '\0');
  for (std::size_t i = 0; i < level.size(); ++i) level[i] = static_cast<char>(i * i % 13);
  return level;
}

// The save's archive: the hero, the game where it has one and a level, each encoded.
inline std::string Save(const Hero& hero, const std::string& heroBytes, const std::string& gameBytes,
                        const std::string& password = "xrgyrkj1") {
  std::vector<test_save::File> files = {{"hero", test_save::Encode(heroBytes, password), true}};
  if (hero.withGame) {
    files.push_back({"game", test_save::Encode(gameBytes, password), true});
    files.push_back({"perml01", test_save::Encode(Level(), password), true});
  }
  return test_save::Archive(files);
}
inline std::string Save(const Hero& hero) { return Save(hero, HeroFile(hero), GameFile(hero)); }

// A hero with an item in every kind of place: head, left hand, chest, three in the inventory (one of
// them gold) and two on the belt.
inline Hero Equipped(ItemFormat game) {
  Hero hero;
  hero.game = game;
  const std::int32_t sword = game == ItemFormat::Itm ? 114 : 119;
  hero.body[0] = PlainItem(game, 48, 1001);     // Cap
  hero.body[4] = PlainItem(game, sword, 1002);  // Short Sword
  hero.body[6] = std::nullopt;
  hero.inventory = {{PlainItem(game, 71, 1003), 0, 1},       // Buckler, 2 x 2 at the top left
                    {PlainItem(game, 0, 1004, 1200), 5, 3},  // a pile of gold
                    {PlainItem(game, sword, 1005), 9, 3}};   // 1 x 3 at the right
  hero.belt[0] = PlainItem(game, 77, 1006);                  // Potion of Healing
  hero.belt[3] = PlainItem(game, 77, 1007);
  return hero;
}

}  // namespace test_hero
