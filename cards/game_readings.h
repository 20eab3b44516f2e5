#pragma once
// The fields whose bytes the game reads otherwise than the editor's box shows them: requirements as
// signed bytes, the spell level as its signed low byte, life and mana as their whole word in 64ths.

#include <optional>
#include <string>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn {

struct GameReading {
  std::string_view how;  // "the byte as a signed number"
  std::string number;    // what the game makes of the field, in decimal
  bool uncertain;        // the facts infer the reading rather than settle it
};

// How the game reads one of those fields, whether or not the box shows the same number (compare
// with ShownText); none for any other field.
std::optional<GameReading> GameReadingOf(const RecordView& record, FieldId field);

}  // namespace kelvorn
