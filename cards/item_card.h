#pragma once
// The item card: a record as the game's information box prints it, with the unique item box for
// an identified unique, and notes where the game will surprise the user (card_note.h), the last of
// them on what a multiplayer game's rebuild from the seed would change (item_rebuild.h). Diablo's
// rules hold for ITM records and Hellfire's for HIF records. Texts are bytes in the game's code
// page, as the record holds them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_note.h"
#include "game/game_font.h"
#include "items/item_record.h"

namespace kelvorn {

// The game's numbers for its font colours. Its red (2) colours only the store lists, which are
// not the card.
enum class CardColour : std::uint8_t { White = 0, Blue = 1, Gold = 3 };

struct CardLine {
  std::string text;
  CardColour colour = CardColour::White;
  bool shown = true;            // false: past the lines the game's box holds; the game never shows it
  int width = 0;                // in the game's pixels (game_font.h)
  std::size_t drawnLength = 0;  // the leading bytes the game draws; the rest lies past the box's edge
  std::vector<FieldId> fields;  // the record fields the line prints or depends on
};

struct UniqueItemBox {
  CardLine title;                // gold: the game's own name for the unique, not the record's
  std::vector<CardLine> powers;  // white, one per power of the unique, filled from the record
};

struct ItemCard {
  ItemFormat format = ItemFormat::None;  // whose rules: Itm Diablo's, Hif Hellfire's
  bool boxShown = true;                  // false for an empty inventory place: the game shows nothing
  CardLine name;
  std::vector<CardLine> lines;  // under the name, in the game's order, lost ones included
  std::optional<UniqueItemBox> unique;
  std::vector<CardNote> notes;  // callers may add notes of their own
};

// How every presentation of a card heads the lines the game loses.
inline constexpr char LostLinesCaption[] = "Lost past the game's four lines:";

// The record must be in the HIF or ITM layout. Fast enough to run on every edit.
ItemCard BuildItemCard(const RecordView& record);

}  // namespace kelvorn
