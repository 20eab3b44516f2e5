/*
 * Turns the names typed for a hero's item places into slots or grid cells, and slots back into
 * names. Places count from 1 in the text and from 0 in the types, so the numbered forms shift by
 * one on the way. PutPlaceOfName tries its own two forms, the first free place and a cell of the
 * grid, before it falls back on SlotOfName. Text that fits no form gives none.
 */
#include "heroes/hero_slots.h"

#include "game/hero_layouts.h"
#include "items/ascii.h"

namespace kelvorn {

namespace {

constexpr std::string_view bodyNames[BodySlotCount] = {"head",      "left-ring",  "right-ring", "amulet",
                                                       "left-hand", "right-hand", "chest"};
constexpr std::string_view inventoryPrefix = "inv";
constexpr std::string_view beltPrefix = "belt";
constexpr std::string_view firstFreeName = "inventory";

// A number 1..most written without signs or leading zeros, or none.
std::optional<std::size_t> Counted(std::string_view digits, std::size_t most) {
  // Two digits are enough for the counts used here, and the limit keeps long input from
  // overflowing the sum. "7" passes; "07", "0" and "123" do not.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return std::nullopt;
  std::size_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  if (number > most) return std::nullopt;
  return number;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string SlotName(const HeroSlot& slot) {
  switch (slot.area) {
    // The index is not checked: the caller must pass one below BodySlotCount.
    case SlotArea::Body: return std::string(bodyNames[slot.index]);
    case SlotArea::Inventory: return std::string(inventoryPrefix) + std::to_string(slot.index + 1);
    case SlotArea::Belt: break;
  }
  return std::string(beltPrefix) + std::to_string(slot.index + 1);
}

std::optional<HeroSlot> SlotOfName(std::string_view name) {
  for (std::size_t i = 0; i < BodySlotCount; ++i) {
    if (EqualsIgnoringAsciiCase(name, bodyNames[i])) return HeroSlot{SlotArea::Body, i};
  }
  // The word `inventory` starts with this prefix too, but its rest, `entory`, is too long for
  // Counted, so it names no slot.
  if (StartsWith(name, inventoryPrefix)) {
    if (const auto number = Counted(name.substr(inventoryPrefix.size()), InventoryCount)) {
      return HeroSlot{SlotArea::Inventory, *number - 1};
    }
  }
  if (StartsWith(name, beltPrefix)) {
    if (const auto number = Counted(name.substr(beltPrefix.size()), BeltSlotCount)) {
      return HeroSlot{SlotArea::Belt, *number - 1};
    }
  }
  return std::nullopt;
}

std::optional<PutPlace> PutPlaceOfName(std::string_view name) {
  if (EqualsIgnoringAsciiCase(name, firstFreeName)) return PutPlace{PutPlace::Kind::FirstFree};
  const std::string_view cellPrefix = "inv@";
  if (StartsWith(name, cellPrefix)) {
    const std::string_view place = name.substr(cellPrefix.size());
    const std::size_t comma = place.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto column = Counted(place.substr(0, comma), GridColumns);
    const auto row = Counted(place.substr(comma + 1), GridRows);
    if (!column || !row) return std::nullopt;
    PutPlace put{PutPlace::Kind::Cell};
    // inv@3,2 gives (2 - 1) * 10 + (3 - 1) = 12, the third cell of the second row.
    put.cell = (*row - 1) * GridColumns + (*column - 1);
    return put;
  }
  if (const auto slot = SlotOfName(name)) {
    PutPlace put{PutPlace::Kind::Slot};
    put.slot = *slot;
    return put;
  }
  return std::nullopt;
}

std::string SlotNamesText() {
  std::string text;
  for (const std::string_view name : bodyNames) text += std::string(name) + ", ";
  // The ranges are plain text: a change of InventoryCount or BeltSlotCount must be made here too.
  return text + "inv1..inv40, belt1..belt8; for put also inventory and inv@COL,ROW";
}

}  // namespace kelvorn
