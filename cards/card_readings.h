#pragma once
// What the card's builder read of a record, in the order it read it while it built the card's lines:
// the input of the card's notes (card_notes.h), which are made from these alone, after the lines.
// A note comes where the builder read what it is about, so the notes keep the order of the lines.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cards/card_note.h"
#include "cards/item_card.h"
#include "game/game_text.h"
#include "game/item_rebuild.h"

namespace kelvorn {

// Where a power line comes from: the prefix or suffix byte, or a unique's power list.
struct PowerSource {
  FieldId field;     // Prefix, Suffix or UniqueNumber
  NotePhrase words;  // "Prefix 1F", "power 2 of the unique 05"
};

// Worded as the notes word them (card_notes.cpp).
PowerSource AffixSource(FieldId byte, std::uint8_t value);
PowerSource UniquePowerSource(std::size_t power, std::int32_t uniqueNumber);

// A field the card read, where it first read it: the item's type, quality and identified flag, each
// field a power's text reads, the requirements.
struct FieldRead {
  FieldId field;
};

// The name line: its field, then every field the game reads on into for want of a zero byte.
struct NameRead {
  std::vector<FieldId> fields;
  bool runsOn;  // the game reads past the name's own field
};

// Where a staff's charges line would stand.
struct ChargesRead {};

// A power line that prints: the prefix's or the suffix's in the information box, or a unique's.
struct PowerRead {
  PowerSource source;
  std::int32_t power;                      // its id
  std::vector<FieldId> textFields;         // the fields its text reads
  FilledText filled;                       // its text as filled from the record
  std::string line;                        // what the line prints
  std::optional<std::string> lastWritten;  // the text the game formatted before it, where known
  bool lastWrittenInThisBox = false;       // false: that text is one the game wrote for another box
  bool zeroByteOnNormalItem = false;       // the power byte is 0 on a normal item
  bool inInformationBox = true;            // false: in the unique item box
};

// The misc id's lines.
struct MiscLinesRead {
  std::int32_t miscId;
};

// The requirement line: each requirement that is not 0, as the game reads it, and the line where
// their sum gives one.
struct RequirementsRead {
  std::vector<std::pair<FieldId, std::int32_t>> nonZero;
  std::optional<std::string> line;
};

// Once the information box's lines are read: what the misc id's low byte alone would print there.
struct LowMiscByteRead {
  std::int32_t miscId;
  std::vector<std::string> lowByteLines;
};

// A line wider than its box, which the game cuts there: it draws only the first drawnLength bytes.
struct LineCut {
  CardLine line;
  int boxWidth;
};

// The information box, fitted: the lines past the four it holds.
struct InformationBoxRead {
  std::vector<CardLine> lost;
};

// An identified unique's number, and whether the game's table has it.
struct UniqueRead {
  std::int32_t number;
  bool inTable;
};

// The whole card has been read.
struct CardRead {};

// The item as a multiplayer game reads it back, rebuilt from its seed.
struct RebuildRead {
  RebuiltItem rebuilt;
};

using CardReading = std::variant<FieldRead, NameRead, ChargesRead, PowerRead, MiscLinesRead, RequirementsRead,
                                 LowMiscByteRead, LineCut, InformationBoxRead, UniqueRead, CardRead, RebuildRead>;

struct CardReadings {
  const RecordView& record;
  ItemFormat game;
  std::vector<CardReading> read;  // in the order the builder read them
};

}  // namespace kelvorn
