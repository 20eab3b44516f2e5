#pragma once
// The texts of the failures the user can meet in items, fields and the command line's requests. They
// live here and nowhere else; the file texts are the file layer's (files/file_errors.h).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files/user_error.h"

namespace kelvorn {

UserError InvalidIntegerError(std::string_view text);  // "'%s' is not a valid integer value"
// "'%s' is not one of a, b, c": a text for a field that takes only a few, such as a quality name.
UserError NotOneOfError(std::string_view text, std::initializer_list<std::string_view> choices);
UserError ListIndexError(int line);                    // "List index out of bounds (%d)"

// The editor's own message for a file whose name ends in neither "HIF" nor "ITM".
inline constexpr char NotAnItemFileText[] = "Not ITM or HIF file !";

// Naming fields and giving texts on the command line.
UserError UnknownFieldError(std::string_view name);                  // "'%s' is not a field of an item"
UserError FieldNotInFormatError(std::string_view name, std::string_view format);  // "... of a HIF item"
UserError NotAnAssignmentError(std::string_view text);               // "'%s' is not FIELD=TEXT"
UserError SameFormatError(std::string_view format);  // "Cannot convert a HIF item into a HIF item"
UserError OutputExistsError();                       // a new item's file is there already

// Why a field would not come back unchanged from the main window (see unchanged_trip.h).
enum class TripChangeReason : std::uint8_t;
std::string_view TripChangeText(TripChangeReason reason);

}  // namespace kelvorn
