#pragma once
// One wording per note kind, its places named. A note is made by MakeNote, which takes one argument
// for each named place, each given by its place's name (place::field(...)) in the order the row names
// them: a note whose arguments leave out a place, add one, or name them in another order, and a
// wording whose text uses a place its row does not name (or names one it never uses), do not compile.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/card_note.h"

namespace kelvorn {

// One kind per surprise; each has one row of wording below, in this order.
enum class NoteKind : std::uint8_t {
  // The card's own.
  EmptySlot,
  QualityOutsideButtons,
  IdentifiedOtherwise,
  NameRunsOn,
  LostLines,
  WideLine,
  UpperMiscBytes,
  UpperSpellBytes,
  UnnamedSpell,
  ZeroPowerByte,
  CatchAllPower,
  ZeroNumbers,
  PreviousText,
  UnknownPreviousText,
  UniquePastTable,
  RequirementsCancel,
  GameReadsOtherwise,
  LiteralSign,
  ReadsOnlyOne,
  SpellLevelSlip,
  BlankPowerLine,
  HellfireMiscLines,
  StrengthStillRequired,
  ChargesWithoutMax,
  RebuiltDifferently,
  NotRebuiltHere,
  // Those a presentation adds about its own boxes.
  UnstorableText,
  EmptyBoxes,
  UnheldCharacters,
  LoadedValueKept,
  LoadedValueReadOtherwise,
  NoPicture,
  NoGameDrawing,
};

constexpr std::size_t NoteKindCount = static_cast<std::size_t>(NoteKind::NoGameDrawing) + 1;

// The argument of one place of a wording: the words that fill the place called `Name`.
template <const char* Name>
struct PlaceWords {
  static constexpr const char* name = Name;
  NoteArgument words;
};

// A place of the wordings by its name, which gives its words: place::field(Words({...})).
template <const char* Name>
struct Place {
  PlaceWords<Name> operator()(NoteArgument words) const { return {std::move(words)}; }
};

// Each name that a row below gives a place, once.
#define KELVORN_NOTE_PLACE(NAME)                   \
  inline constexpr char NAME##PlaceName[] = #NAME; \
  inline constexpr Place<NAME##PlaceName> NAME {}

namespace place {
KELVORN_NOTE_PLACE(after);
KELVORN_NOTE_PLACE(boxLines);
KELVORN_NOTE_PLACE(boxWidth);
KELVORN_NOTE_PLACE(byte);
KELVORN_NOTE_PLACE(bytes);
KELVORN_NOTE_PLACE(changes);
KELVORN_NOTE_PLACE(charges);
KELVORN_NOTE_PLACE(count);
KELVORN_NOTE_PLACE(drawn);
KELVORN_NOTE_PLACE(each);
KELVORN_NOTE_PLACE(error);
KELVORN_NOTE_PLACE(field);
KELVORN_NOTE_PLACE(fields);
KELVORN_NOTE_PLACE(game);
KELVORN_NOTE_PLACE(hellfireLines);
KELVORN_NOTE_PLACE(hidden);
KELVORN_NOTE_PLACE(hiddenName);
KELVORN_NOTE_PLACE(how);
KELVORN_NOTE_PLACE(known);
KELVORN_NOTE_PLACE(line);
KELVORN_NOTE_PLACE(lost);
KELVORN_NOTE_PLACE(lowByte);
KELVORN_NOTE_PLACE(maxCharges);
KELVORN_NOTE_PLACE(miscId);
KELVORN_NOTE_PLACE(name);
KELVORN_NOTE_PLACE(noPower);
KELVORN_NOTE_PLACE(number);
KELVORN_NOTE_PLACE(numbers);
KELVORN_NOTE_PLACE(others);
KELVORN_NOTE_PLACE(powerLine);
KELVORN_NOTE_PLACE(read);
KELVORN_NOTE_PLACE(reason);
KELVORN_NOTE_PLACE(repeated);
KELVORN_NOTE_PLACE(requirementLine);
KELVORN_NOTE_PLACE(requirements);
KELVORN_NOTE_PLACE(sign);
KELVORN_NOTE_PLACE(source);
KELVORN_NOTE_PLACE(spell);
KELVORN_NOTE_PLACE(spellId);
KELVORN_NOTE_PLACE(state);
KELVORN_NOTE_PLACE(tableSize);
KELVORN_NOTE_PLACE(tested);
KELVORN_NOTE_PLACE(text);
KELVORN_NOTE_PLACE(unique);
KELVORN_NOTE_PLACE(upper);
KELVORN_NOTE_PLACE(value);
KELVORN_NOTE_PLACE(width);
}  // namespace place

#undef KELVORN_NOTE_PLACE

inline constexpr std::size_t MostNotePlaces = 5;

struct NoteWording {
  NoteKind kind;
  // The places, in the order MakeNote takes their arguments; the rest null. Pointers, not string
  // views: over string views left to their default, GCC 12 gives a faulty wording no clear error.
  std::array<const char*, MostNotePlaces> places;
  // "{name}" is the argument of that place, "{name:lines}" its phrases one a line. No final ".":
  // NoteText ends the sentence, where no lines end it.
  std::string_view text;
};

inline constexpr std::array<NoteWording, NoteKindCount> NoteWordings{{
    {NoteKind::EmptySlot,
     {"field", "value"},
     "{field} is {value}, which the game takes for an empty place: it shows no box for it"},
    {NoteKind::QualityOutsideButtons,
     {"field", "value", "known"},
     "{field} is {value}, none of {known}: the editor's buttons cannot show it, and the game shows the item as a "
     "normal one, in white"},
    {NoteKind::IdentifiedOtherwise,
     {"field", "value"},
     "{field} is {value}, which the editor's check box cannot show: it keeps its last state, while the game takes "
     "any value but 0 for identified"},
    {NoteKind::NameRunsOn,
     {"name", "after"},
     "{name} has no zero byte to end it: the game reads on through {after} and prints what it finds there as part "
     "of the name"},
    {NoteKind::LostLines,
     {"boxLines", "lost"},
     "The game's box holds {boxLines} lines under the name, so it never shows {lost}"},
    {NoteKind::WideLine,
     {"line", "width", "boxWidth", "drawn"},
     "The line {line} is {width} pixels wide in the game's font, more than the box's {boxWidth}: the game draws "
     "only {drawn}"},
    {NoteKind::UpperMiscBytes,
     {"upper", "miscId", "lowByte", "hidden"},
     "The game's misc id takes {upper} as its upper bytes, which makes it {miscId}, not {lowByte}: the game leaves "
     "out {hidden}"},
    {NoteKind::UpperSpellBytes,
     {"upper", "spellId", "lowByte", "hiddenName"},
     "The game's spell id takes {upper} as its upper bytes, which makes it {spellId}, not {lowByte}: the game's "
     "spell table has no name that far, and the game prints whatever lies past its end in place of {hiddenName}"},
    {NoteKind::UnnamedSpell,
     {"spell", "game", "line"},
     "{spell} has no name in {game}'s spell table: the game prints whatever it finds there, which the card leaves "
     "out of {line}"},
    {NoteKind::ZeroPowerByte,
     {"byte", "line", "noPower"},
     "{byte} on a normal item is still a power to the game: it prints {line}. The code for no power is {noPower}"},
    {NoteKind::CatchAllPower,
     {"source", "game", "text"},
     "{source} has no text of its own in {game}: the game prints {text}"},
    {NoteKind::ZeroNumbers, {"source", "numbers", "line"}, "{source} prints {numbers} as 0: {line}"},
    {NoteKind::PreviousText,
     {"source", "tested", "repeated"},
     "{source} writes no text of its own with this {tested}, so the game repeats the text it wrote before: "
     "{repeated}"},
    {NoteKind::UnknownPreviousText,
     {"source", "tested"},
     "{source} writes no text of its own with this {tested}, so the game repeats the text it wrote before, which "
     "the card cannot know"},
    {NoteKind::UniquePastTable,
     {"unique", "game", "tableSize"},
     "{unique} is past the end of {game}'s {tableSize} unique items: the game reads beyond its table for the "
     "unique item box, and the card shows none"},
    {NoteKind::RequirementsCancel,
     {"requirements"},
     "The game adds up the requirements, and {requirements} make 0: it prints no \"Required:\" line"},
    {NoteKind::GameReadsOtherwise,
     {"field", "value", "how", "number"},
     "{field} shows {value}, but the game reads {how}, which makes {number}"},
    {NoteKind::LiteralSign,
     {"source", "sign", "field", "value", "line"},
     "{source} writes a {sign} of its own before the number, so {field} at {value} prints {line}"},
    {NoteKind::ReadsOnlyOne,
     {"source", "line", "read", "others"},
     "{source} prints {line} from {read} alone and leaves out {others}"},
    {NoteKind::SpellLevelSlip,
     {"source", "line", "field", "value"},
     "{source} prints {line} for {field} at {value}: Diablo says so for 0 and for every amount below 0, a known "
     "slip of the game"},
    {NoteKind::BlankPowerLine,
     {"source", "boxLines"},
     "{source} prints a line holding one blank: it shows nothing, yet takes one of the box's {boxLines} lines"},
    {NoteKind::HellfireMiscLines,
     {"miscId", "hellfireLines"},
     "{miscId} has lines in Hellfire only: Diablo prints none of {hellfireLines}"},
    {NoteKind::StrengthStillRequired,
     {"source", "powerLine", "field", "value", "requirementLine"},
     "{source} prints {powerLine}, yet {field} is {value}: the requirement line still reads {requirementLine}"},
    {NoteKind::ChargesWithoutMax,
     {"maxCharges", "charges", "value"},
     "{maxCharges} is 0, so the game prints no charges line for this staff, whatever {charges} holds ({value})"},
    {NoteKind::RebuiltDifferently,
     {"changes"},
     "A multiplayer game, or a new single-player game, rebuilds this item from its seed:{changes:lines}"},
    {NoteKind::NotRebuiltHere,
     {"reason"},
     "A multiplayer game, or a new single-player game, rebuilds this item from its seed; this kind is not rebuilt "
     "here ({reason})"},
    {NoteKind::UnstorableText, {"field", "error"}, "{field}: {error}"},
    {NoteKind::EmptyBoxes, {"error", "fields"}, "Empty, so the save stops at the first of them with {error}: {fields}"},
    {NoteKind::UnheldCharacters,
     {"field", "count", "each"},
     "{field}: {count} not in the game's code page (Windows-1252); the save stores {each} as \"?\""},
    {NoteKind::LoadedValueKept,
     {"field", "value", "state"},
     "{field} cannot show the loaded item's {value} and keeps its last state, {state}: the card and a save take "
     "that"},
    {NoteKind::LoadedValueReadOtherwise,
     {"field", "value", "bytes", "number"},
     "{field} shows {value} for the loaded item, which holds {bytes} there: the game reads that as {number}, while "
     "the card and a save take {value}"},
    {NoteKind::NoPicture, {"reason"}, "{reason}"},
    {NoteKind::NoGameDrawing,
     {"reason"},
     "The game's drawing of the box cannot be shown, so the card shows its plain text: {reason}"},
}};

// Where `name` stands among the row's places; MostNotePlaces where it does not.
constexpr std::size_t PlaceIndex(const NoteWording& wording, std::string_view name) {
  for (std::size_t i = 0; i < MostNotePlaces; ++i) {
    if (wording.places[i] != nullptr && std::string_view(wording.places[i]) == name) return i;
  }
  return MostNotePlaces;
}

constexpr std::size_t PlaceCount(const NoteWording& wording) {
  std::size_t count = 0;
  while (count < MostNotePlaces && wording.places[count] != nullptr) ++count;
  return count;
}

// The name inside the braces that open at `open`, without a ":lines".
constexpr std::string_view PlaceNameAt(std::string_view text, std::size_t open) {
  const std::size_t close = text.find('}', open);
  const std::string_view inside = text.substr(open + 1, close - open - 1);
  return inside.substr(0, inside.find(':'));
}

// Every place the text uses is named by its row, and every named place is used.
constexpr bool PlacesMatch(const NoteWording& wording) {
  std::array<bool, MostNotePlaces> used{};
  for (std::size_t open = wording.text.find('{'); open != std::string_view::npos;
       open = wording.text.find('{', open + 1)) {
    if (wording.text.find('}', open) == std::string_view::npos) return false;
    const std::size_t place = PlaceIndex(wording, PlaceNameAt(wording.text, open));
    if (place == MostNotePlaces) return false;
    used[place] = true;
  }
  for (std::size_t i = 0; i < MostNotePlaces; ++i) {
    if (used[i] != (wording.places[i] != nullptr)) return false;
  }
  return true;
}

constexpr bool WordingsFollowKinds() {
  for (std::size_t i = 0; i < NoteWordings.size(); ++i) {
    if (static_cast<std::size_t>(NoteWordings[i].kind) != i || !PlacesMatch(NoteWordings[i])) return false;
  }
  return true;
}
static_assert(WordingsFollowKinds(),
              "one wording per note kind, in the order of NoteKind, using each of its named places and no other");

constexpr const NoteWording& WordingOf(NoteKind kind) { return NoteWordings[static_cast<std::size_t>(kind)]; }

// Whether the arguments fill the row's places, each by its place's name, in the row's order.
template <typename... Arguments>
constexpr bool FillPlacesInOrder(const NoteWording& wording) {
  constexpr std::array<const char*, sizeof...(Arguments)> names{Arguments::name...};
  if (names.size() != PlaceCount(wording)) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (std::string_view(names[i]) != std::string_view(wording.places[i])) return false;
  }
  return true;
}

template <typename Argument>
struct IsPlaceWords : std::false_type {};
template <const char* Name>
struct IsPlaceWords<PlaceWords<Name>> : std::true_type {};

// A note made by MakeNote<kind>: its kind is part of its type, so that a note's detection is known,
// where it compiles, to make notes of the kind its row names (card_notes.cpp).
template <NoteKind madeKind>  // not `kind`, which CardNote's member would hide
class NoteOf : public CardNote {
 private:
  friend struct NoteMaker;
  NoteOf(std::vector<FieldId> fields, std::vector<NoteArgument> arguments)
      : CardNote(madeKind, std::move(fields), std::move(arguments)) {}
};

struct NoteMaker {
  template <NoteKind kind>
  static NoteOf<kind> Make(std::vector<FieldId> fields, std::vector<NoteArgument> arguments) {
    return NoteOf<kind>(std::move(fields), std::move(arguments));
  }
};

// The note of `kind` about `fields`, with one argument for each place of its wording, each by its
// place's name, in the order its row names them.
template <NoteKind kind, typename... Arguments>
NoteOf<kind> MakeNote(std::vector<FieldId> fields, Arguments&&... arguments) {
  static_assert((IsPlaceWords<std::decay_t<Arguments>>::value && ...),
                "a note's arguments are given by their places' names: place::field(...)");
  static_assert(sizeof...(Arguments) == PlaceCount(WordingOf(kind)),
                "a note takes one argument for each named place of its wording");
  static_assert(FillPlacesInOrder<std::decay_t<Arguments>...>(WordingOf(kind)),
                "a note names each argument's place, in the order its wording's row names them");
  return NoteMaker::Make<kind>(std::move(fields), {std::forward<Arguments>(arguments).words...});
}

}  // namespace kelvorn
