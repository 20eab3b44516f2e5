#pragma once
// The JSON text of one item's card, as `card --json` prints it:
//   {"file": ..., "format": "ITM", "name": {"text": ..., "drawn": ..., "colour": "blue"},
//    "lines": [{"text": ..., "drawn": ..., "colour": "blue", "shown": true}, ...],
//    "unique": {"title": {"text": ..., "drawn": ..., "colour": "gold"}, "powers": [{"text": ..., ...}]},
//    "notes": [{"text": ..., "fields": ["Prefix", "Quality"]}]}
// "name" is null where the game shows no box at all, "unique" where it shows no unique item box.
// Texts are in UTF-8. "text" is the whole line and "drawn" what the game draws of it: the part
// within its box's width, and nothing of a line the box never shows. Notes name fields by their
// field names. A file name that is not UTF-8 has its bytes in "fileRaw" too (see json_text.h).

#include <string>

#include "cards/item_card.h"
#include "programs/kelvorn-item/item_file.h"

namespace kelvorn::cli {

std::string CardJson(const ItemFile& item, const ItemCard& card);

}  // namespace kelvorn::cli
