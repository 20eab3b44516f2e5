#pragma once
// A field's text and back, by the kind the field table gives it: what every program shows for a field
// and how it stores a text into one, so that the main window, "Unknown values" and the command line
// agree byte for byte. Each kind's ways are its file in items/kinds/.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn {

// Why a text that a field takes shows otherwise once it is stored.
enum class StoreRule : std::uint8_t {
  LowEightBits,        // a byte keeps the low 8 bits of a number: 300 stores 44
  FirstTwoCharacters,  // a code is its first two characters in upper-case hexadecimal: "1" stores 0F
  WholeAmounts,        // mana and life hold whole amounts from -1024 to 1023
  SpellLevelRange,     // the spell level bonus shows as -130 to 125
};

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
// Gives the rule by which the field then shows otherwise than the text says, found in the same
// reading of the text; none when it shows what the text says.
std::optional<StoreRule> StoreText(RecordView& record, FieldId field, std::string_view text);

}  // namespace kelvorn
