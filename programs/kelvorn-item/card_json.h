#pragma once
// The JSON text of one item's card, as `card --json` prints it:
//   {"file": ..., "format": "ITM", "name": {"text": ..., "colour": "blue"},
//    "lines": [{"text": ..., "colour": "blue", "shown": true}, ...],
//    "unique": {"title": {"text": ..., "colour": "gold"}, "powers": [{"text": ..., "colour": "white"}]},
//    "notes": [{"text": ..., "fields": ["Prefix", "Quality"]}]}
// "name" is null where the game shows no box at all, "unique" where it shows no unique item box.
// Texts are in UTF-8 and whole: a line too wide for the game's box is cut only in its note. A file
// name that is not UTF-8 has its bytes in "fileRaw" too (see json_text.h).

#include <string>

#include "cards/item_card.h"
#include "programs/kelvorn-item/item_file.h"

namespace kelvorn::cli {

std::string CardJson(const ItemFile& item, const ItemCard& card);

}  // namespace kelvorn::cli
