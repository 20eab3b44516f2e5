// The check that keeps each wording's places and its row's names in step, on rows made for it:
// these hold when the test compiles.

#include "cards/note_wordings.h"

namespace kelvorn {
namespace {

constexpr NoteWording Row(std::array<const char*, MostNotePlaces> places, std::string_view text) {
  return {NoteKind::EmptySlot, places, text};
}

static_assert(PlacesMatch(Row({"field", "value"}, "{field} is {value}, and {value} again")));
static_assert(PlacesMatch(Row({"changes"}, "rebuilt:{changes:lines}")));
static_assert(PlacesMatch(Row({}, "no places at all")));
// A place the row does not name.
static_assert(!PlacesMatch(Row({"field"}, "{field} is {value}")));
// A named place the text never uses.
static_assert(!PlacesMatch(Row({"field", "value"}, "{field} alone")));
// Places by number are not names.
static_assert(!PlacesMatch(Row({"field"}, "{0}")));
static_assert(!PlacesMatch(Row({"field"}, "{field")));

// A note's arguments fill the places by their names, in the row's order.
using FieldWords = PlaceWords<place::fieldPlaceName>;
using ValueWords = PlaceWords<place::valuePlaceName>;
static_assert(FillPlacesInOrder<FieldWords, ValueWords>(Row({"field", "value"}, "{field} is {value}")));
static_assert(!FillPlacesInOrder<ValueWords, FieldWords>(Row({"field", "value"}, "{field} is {value}")));
static_assert(!FillPlacesInOrder<FieldWords>(Row({"field", "value"}, "{field} is {value}")));
static_assert(!FillPlacesInOrder<FieldWords, ValueWords, ValueWords>(Row({"field", "value"}, "{field} is {value}")));
static_assert(FillPlacesInOrder<>(Row({}, "no places at all")));

static_assert(PlaceCount(WordingOf(NoteKind::StrengthStillRequired)) == 5);
static_assert(PlaceIndex(WordingOf(NoteKind::LoadedValueReadOtherwise), "bytes") == 2);

}  // namespace
}  // namespace kelvorn
