#pragma once
// The card's notes, made from what its builder read (card_readings.h) by one table of rows in
// card_notes.cpp: each row a note's kind and the detection that finds it and fills its wording.

#include <string>
#include <vector>

#include "cards/card_note.h"
#include "game/item_rebuild.h"

namespace kelvorn {

struct CardReadings;

// Every note, in the order of the readings it is about, and of the table for one reading.
std::vector<CardNote> CardNotesOf(const CardReadings& readings);

// What the rebuild of a multiplayer game would change, also for windows that rebuild an item of
// their own: each changed field with its value in the record and in the rebuilt one.
CardNote RebuiltDifferentlyNote(const RecordView& record, const RecordView& rebuilt,
                                const std::vector<FieldChange>& changes);
// `reason`: why the rebuild does not make this kind of item, in the rebuild's own words.
CardNote NotRebuiltHereNote(const std::string& reason);

}  // namespace kelvorn
