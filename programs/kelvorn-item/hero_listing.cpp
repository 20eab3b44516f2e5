/*
 * Formats a hero and its items in three ways: one tab-separated line for a list, a readable text,
 * and a JSON document. The text and JSON forms share ItemName, which takes an item's name from its
 * card. Names are escaped for the terminal but only decoded to UTF-8 for JSON.
 */
#include "programs/kelvorn-item/hero_listing.h"

#include <nlohmann/json.hpp>

#include "cards/item_card.h"
#include "game/hero_layouts.h"
#include "items/code_pages.h"
#include "programs/kelvorn-item/json_text.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

// Takes positions counted from 0 and prints them from 1: 0 and 1 give "1-2", while 3 and 3 give
// "4".
std::string Range(std::size_t first, std::size_t last) {
  return first == last ? std::to_string(first + 1) : std::to_string(first + 1) + "-" + std::to_string(last + 1);
}

// "columns 1-2, rows 1-2", as the game's grid is numbered here: from 1, rows from the top.
std::string CellsText(const std::vector<std::size_t>& cells) {
  if (cells.empty()) return "-";
  // The lows start past the grid and the highs at 0, so the first cell sets all four. Cells 0, 1,
  // GridColumns and GridColumns + 1 give left 0, right 1, top 0, bottom 1: "columns 1-2, rows
  // 1-2". Only the outer bounds are kept, so a gap between cells would not show.
  std::size_t left = GridColumns, right = 0, top = GridRows, bottom = 0;
  for (const std::size_t cell : cells) {
    left = std::min(left, cell % GridColumns);
    right = std::max(right, cell % GridColumns);
    top = std::min(top, cell / GridColumns);
    bottom = std::max(bottom, cell / GridColumns);
  }
  return (left == right ? "column " : "columns ") + Range(left, right) + (top == bottom ? ", row " : ", rows ") +
         Range(top, bottom);
}

std::string ItemName(const HeroItem& item, ItemFormat game) {
  // The view is laid over a local copy, so the hero's own record stays untouched.
  ItemRecord bytes = item.record;
  return BuildItemCard(RecordView(bytes, game)).name.text;
}

std::string SourceText(const HeroItem& item) {
  // The order matters: notRebuilt is looked at only for an item that came in packed form.
  if (item.fullRecord) return "whole, from the game file";
  if (!item.notRebuilt.empty()) return "packed, from the hero file; not rebuilt here: " + item.notRebuilt;
  return "packed, from the hero file, rebuilt as the game rebuilds it";
}

// JSON strings must be UTF-8, while the names are bytes of the game's code page.
std::string Utf8(std::string_view bytes) { return DecodeToUtf8(bytes, CodePage::Western1252); }

}  // namespace

std::string HeroListLine(const HeroSave& save, const Hero& hero) {
  return PrintableUtf8Text(save.path) + "\t" + std::string(save.kind.name) + "\t" + PrintableRecordText(hero.name) +
         "\t" + HeroClassName(hero.heroClass, hero.game) + "\t" + std::to_string(hero.level) + "\n";
}

void PrintHeroText(const HeroSave& save, const Hero& hero, Output& out) {
  out << PrintableRecordText(hero.name) << ", " << HeroClassName(hero.heroClass, hero.game) << ", level "
      << std::to_string(hero.level) << ", " << std::to_string(hero.gold) << " gold (" << save.kind.name << ", "
      << PrintableUtf8Text(save.path) << ")\n";
  for (const std::string& difference : hero.differences) out << "  differs: " << difference << '\n';
  for (const HeroItem& item : hero.items) {
    out << SlotName(item.slot) << '\t' << CellsText(item.cells) << '\t'
        << PrintableRecordText(ItemName(item, hero.game)) << '\t' << SourceText(item) << '\n';
    // Goes on a line of its own below the item it belongs to, indented like the hero's differences
    // above.
    if (!item.difference.empty()) out << "  differs: " << item.difference << '\n';
  }
}

std::string HeroJsonText(const HeroSave& save, const Hero& hero) {
  Json items = Json::array();
  for (const HeroItem& item : hero.items) {
    Json cells = Json::array();
    // Each cell becomes a pair of column and row, both from 1: cell GridColumns + 2 gives [3, 2].
    for (const std::size_t cell : item.cells) cells.push_back({cell % GridColumns + 1, cell / GridColumns + 1});
    Json entry = {{"slot", SlotName(item.slot)},
                  {"cells", std::move(cells)},
                  {"name", Utf8(ItemName(item, hero.game))},
                  {"source", item.fullRecord ? "game" : "hero"},
                  {"rebuilt", item.fullRecord ? Json(nullptr) : Json(item.notRebuilt.empty())},
                  {"difference", item.difference.empty() ? Json(nullptr) : Json(item.difference)}};
    items.push_back(std::move(entry));
  }
  // An ordered document, so the keys come out in the order written here.
  const Json document = {{"file", save.path},
                         {"kind", std::string(save.kind.name)},
                         {"name", Utf8(hero.name)},
                         {"class", HeroClassName(hero.heroClass, hero.game)},
                         {"level", hero.level},
                         {"gold", hero.gold},
                         {"differences", hero.differences},
                         {"items", std::move(items)}};
  return ItemDocumentText(document, save.path) + "\n";
}

}  // namespace kelvorn::cli
