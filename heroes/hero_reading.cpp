#include "heroes/hero.h"

#include <algorithm>
#include <iterator>

#include "game/game_values.h"
#include "game/item_rebuild.h"
#include "heroes/byte_places.h"
#include "heroes/hero_files.h"

namespace kelvorn {

namespace {

constexpr std::string_view classNames[] = {"Warrior", "Rogue", "Sorcerer", "Monk", "Bard", "Barbarian"};
// The classes Diablo has; Hellfire has all of them.
constexpr std::int32_t diabloClasses = 3;

std::string NameOf(std::string_view bytes, BytePlace place) {
  const std::string_view name = bytes.substr(place.offset, place.size);
  return std::string(name.substr(0, name.find('\0')));
}

// The item as every game rebuilds it from the hero file's packed form, UseAllowed from the hero's
// base stats, as the game sets it when it reads the hero (where worn items add none).
HeroItem PackedHeroItem(const PackedItem& packed, const HeroSlot& slot, ItemFormat game, std::string_view hero) {
  HeroItem item;
  item.slot = slot;
  RecordView record(item.record, game);
  UnpackItem(packed, record);
  const RebuiltItem rebuilt = RebuildItem(record, Players::Multi);
  if (rebuilt.rebuilt) {
    item.record = rebuilt.bytes;
  } else {
    item.notRebuilt = rebuilt.notRebuiltReason;
  }
  RecordView made(item.record, game);
  made.SetWord(FieldId::UseAllowed, MeetsRequirements(made, hero, PackedHeroPlaces()) ? 1 : 0);
  return item;
}

// What the hero file keeps of the item other than the game file: each field the packed form holds
// with another value, or that it holds another item or none.
std::string DifferenceOf(const HeroItem& item, const PackedItem& packed, ItemFormat game) {
  if (IsEmptySlot(packed)) return "the hero file holds no item here, so a new game starts without it";
  ItemRecord fromHero = item.record;
  RecordView heroView(fromHero, game);
  UnpackItem(packed, heroView);
  ItemRecord fromGame = item.record;
  const RecordView gameView(fromGame, game);
  std::string fields;
  for (const RecordField& field : RecordFields()) {
    // Unpacking changes only numbers; the names stay as they are.
    if (!gameView.Has(field.id) || field.kind == FieldKind::Name ||
        GameValue(gameView, field.id) == GameValue(heroView, field.id)) {
      continue;
    }
    fields += std::string(fields.empty() ? "" : ", ") + std::string(field.name) + " " +
              std::to_string(GameValue(heroView, field.id)) + " (the game file " +
              std::to_string(GameValue(gameView, field.id)) + ")";
  }
  if (fields.empty()) return {};
  return "the hero file keeps " + fields;
}

// `inGameFile`, `inHeroFile`: whether the place is one of the file's, and not an inventory entry
// past its count, which the game leaves stale.
void AddItem(Hero& hero, const HeroSave& save, const HeroSlot& slot, std::vector<std::size_t> cells, bool inGameFile,
             bool inHeroFile) {
  const PackedItem packed = inHeroFile ? HeroFileItem(save.hero, slot) : EmptyPackedItem();
  HeroItem item;
  item.slot = slot;
  if (inGameFile && save.game && !IsEmptyRecord(GameFileItem(*save.game, hero.game, slot), hero.game)) {
    item.record = GameFileItem(*save.game, hero.game, slot);
    item.fullRecord = true;
    item.difference = DifferenceOf(item, packed, hero.game);
  } else {
    if (IsEmptySlot(packed)) return;
    item = PackedHeroItem(packed, slot, hero.game, save.hero);
    if (save.game) item.difference = "only the hero file holds an item here, which Load Game does not show";
  }
  item.cells = std::move(cells);
  hero.items.push_back(std::move(item));
}

}  // namespace

std::string HeroClassName(std::int32_t heroClass, ItemFormat game) {
  const std::int32_t classes =
      game == ItemFormat::Itm ? diabloClasses : static_cast<std::int32_t>(std::size(classNames));
  if (heroClass < 0 || heroClass >= classes) return "class " + std::to_string(heroClass);
  return std::string(classNames[heroClass]);
}

const HeroItem* ItemAt(const Hero& hero, const HeroSlot& slot) {
  for (const HeroItem& item : hero.items) {
    if (item.slot == slot) return &item;
  }
  return nullptr;
}

Hero ReadHero(const HeroSave& save) {
  Hero hero;
  hero.game = save.kind.game;
  hero.fromGameFile = save.game.has_value();
  const HeroPlaces& packed = PackedHeroPlaces();
  const std::string_view source = save.game ? std::string_view(*save.game) : std::string_view(save.hero);
  const HeroPlaces& places = save.game ? GamePlayerPlaces(hero.game) : packed;
  hero.name = NameOf(source, places.name);
  hero.heroClass = ReadPlace(source, places.heroClass);
  hero.level = ReadPlace(source, places.level);
  hero.gold = ReadPlace(source, places.gold);

  const std::size_t heroCount = CheckedCount(ReadPlace(save.hero, packed.count));
  const std::vector<std::vector<std::size_t>> heroCells = ItemCells(GridOf(save.hero, packed), heroCount);
  std::size_t count = heroCount;
  std::vector<std::vector<std::size_t>> cells = heroCells;
  if (save.game) {
    count = CheckedCount(ReadPlace(*save.game, places.count));
    cells = ItemCells(GridOf(*save.game, places), count);
    if (ReadPlace(save.hero, packed.gold) != hero.gold) {
      hero.differences.push_back("the hero file keeps " + std::to_string(ReadPlace(save.hero, packed.gold)) +
                                 " gold, the game file " + std::to_string(hero.gold));
    }
    if (heroCount != count) {
      hero.differences.push_back("the hero file counts " + std::to_string(heroCount) + " items in the inventory, " +
                                 "the game file " + std::to_string(count));
    }
  }

  for (std::size_t i = 0; i < BodySlotCount; ++i) AddItem(hero, save, {SlotArea::Body, i}, {}, true, true);
  for (std::size_t i = 0; i < std::max(count, heroCount); ++i) {
    AddItem(hero, save, {SlotArea::Inventory, i}, i < count ? cells[i] : heroCells[i], i < count, i < heroCount);
  }
  for (std::size_t i = 0; i < BeltSlotCount; ++i) AddItem(hero, save, {SlotArea::Belt, i}, {}, true, true);
  return hero;
}

}  // namespace kelvorn
