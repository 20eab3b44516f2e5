// Any 400 bytes read as an item in both layouts give a card, without a throw: the box shows at
// most its four lines under the name, each line's drawn part lies within its text, and every note
// names the fields it is about and can be put into words.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "cards/item_card.h"
#include "cards/note_words.h"

using namespace kelvorn;

namespace {

void CheckLine(const CardLine& line) {
  Require(line.drawnLength <= line.text.size(), "a line's drawn part lies within its text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ItemRecord record{};
  std::memcpy(record.data(), data, std::min(size, record.size()));

  for (const ItemFormat format : {ItemFormat::Hif, ItemFormat::Itm}) {
    ItemRecord bytes = record;
    const ItemCard card = BuildItemCard(RecordView(bytes, format));
    Require(bytes == record, "building a card leaves the record as it was");
    Require(card.format == format, "a card follows its record's rules");
    CheckLine(card.name);
    for (std::size_t i = 0; i < card.lines.size(); ++i) {
      Require(card.lines[i].shown == (i < InfoBoxLines), "the box shows the first four lines under the name");
      Require(card.lines[i].colour == card.name.colour, "every line of the box has the name's colour");
      CheckLine(card.lines[i]);
    }
    if (card.unique) {
      CheckLine(card.unique->title);
      for (const CardLine& power : card.unique->powers) CheckLine(power);
    }
    for (const CardNote& note : card.notes) {
      // Wording a note it has too few words for throws.
      Require(!note.fields.empty() && !NoteText(note, format).empty(), "a note says what it is about");
    }
  }
  return 0;
}
