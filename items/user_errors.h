#pragma once
// The texts of the failures the user can meet in items and fields. They live here and nowhere else;
// the file texts are the file layer's (files/file_errors.h), the command line's are its own
// (programs/kelvorn-item/command_errors.h).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "files/user_error.h"
#include "items/item_record.h"

namespace kelvorn {

UserError InvalidIntegerError(std::string_view text);  // "'%s' is not a valid integer value"
// "'%s' is not one of a, b, c": a text for a field that takes only a few, such as a quality name.
UserError NotOneOfError(std::string_view text, std::initializer_list<std::string_view> choices);
UserError ListIndexError(int line);  // "List index out of bounds (%d)"

// The editor's own message for a file whose name ends in neither "HIF" nor "ITM".
inline constexpr char NotAnItemFileText[] = "Not ITM or HIF file !";

// Why a text given for a field stores what it does (see StoreNoteOf in field_editing.h), each reason
// after the other: "a code is its first two characters in upper-case hexadecimal; write 01 or $1".
struct StoreNote;
std::string StoreNoteReasonsText(FieldId field, const StoreNote& note);
// The whole note in UTF-8, the field named by `fieldWord`: 'ItemType "1" stores 0F (a code is ...)'.
// A name's stored text is quoted, as its spaces count.
std::string StoreNoteText(std::string_view fieldWord, FieldId field, std::string_view utf8, const StoreNote& note);

// Why a field would not come back unchanged from the main window (see unchanged_trip.h).
enum class TripChangeReason : std::uint8_t;
std::string_view TripChangeText(TripChangeReason reason);

}  // namespace kelvorn
