#pragma once
// A field's text and back, by the kind the field table gives it: what every program shows for a field
// and how it stores a text into one, so that the main window, "Unknown values" and the command line
// agree byte for byte. Each kind's ways are one row of a table, so a new kind or a changed rule is
// one row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn {

enum class TripChangeReason : std::uint8_t;  // see unchanged_trip.h

// Why a text that a field takes shows otherwise once it is stored.
enum class StoreRule : std::uint8_t {
  LowEightBits,        // a byte keeps the low 8 bits of a number: 300 stores 44
  FirstTwoCharacters,  // a code is its first two characters in upper-case hexadecimal: "1" stores 0F
  WholeAmounts,        // mana and life hold whole amounts from -1024 to 1023
  SpellLevelRange,     // the spell level bonus shows as -130 to 125
};

// How the fields of one kind are shown and stored.
struct KindCodec {
  FieldKind kind;
  std::array<std::size_t, 2> sizes;  // the field sizes its texts are made for (twice the same for one)
  // The field's text; none where the window keeps what its control showed before.
  std::optional<std::string> (*show)(const RecordView& record, FieldId field);
  // Stores a text into the field, or throws UserError and changes nothing.
  void (*store)(RecordView& record, FieldId field, std::string_view text);
  // The rule by which a stored text shows as `shown` instead of as what it says; none when it shows
  // what it says.
  std::optional<StoreRule> (*storedOtherwise)(std::string_view text, const std::string& shown);
  // Why storing the field's text would not give back the bytes it was shown from; none for a kind
  // whose texts always give their bytes back.
  std::optional<TripChangeReason> (*tripChange)(const RecordView& record, FieldId field);
};

const KindCodec& CodecOf(FieldKind kind);

// The text of a check box: "1" checked, "0" not.
std::string_view FlagText(bool checked);

// The field's text: a name's bytes, a number in decimal, a code in hexadecimal (HexCodeText: the
// catalogue turns a catalogue code into its entry), mana and life as whole amounts, the spell level
// unbiased, a quality's name, a flag's FlagText. None where the window keeps what its control showed
// before: a quality byte outside 0..2 or a flag word other than 0 and 1.
std::optional<std::string> ShownText(const RecordView& record, FieldId field);

// Stores a text into the field as a save does: a name keeps its first NameLength bytes, a number or
// code keeps the low 8 bits in a byte field, mana and life take their sign from the text's first
// character, the empty quality text stores 0 as a save with no quality button selected does. A text
// the field does not take throws UserError with the text the user sees and changes nothing: "'%s' is
// not a valid integer value", or for a quality or flag "'%s' is not one of ..."; a name takes any text.
void StoreText(RecordView& record, FieldId field, std::string_view text);

}  // namespace kelvorn
