#include "items/user_errors.h"

#include "items/unchanged_trip.h"

namespace kelvorn {

UserError InvalidIntegerError(std::string_view text) {
  return UserError("'" + std::string(text) + "' is not a valid integer value");
}

UserError NotOneOfError(std::string_view text, std::initializer_list<std::string_view> choices) {
  std::string message = "'" + std::string(text) + "' is not one of ";
  const char* separator = "";
  for (const std::string_view choice : choices) {
    message.append(separator).append(choice);
    separator = ", ";
  }
  return UserError(message);
}

UserError ListIndexError(int line) {
  return UserError("List index out of bounds (" + std::to_string(line) + ")");
}

UserError UnknownFieldError(std::string_view name) {
  return UserError("'" + std::string(name) + "' is not a field of an item");
}

UserError FieldNotInFormatError(std::string_view name, std::string_view format) {
  return UserError("'" + std::string(name) + "' is not a field of a " + std::string(format) + " item");
}

UserError NotAnAssignmentError(std::string_view text) {
  return UserError("'" + std::string(text) + "' is not FIELD=TEXT");
}

UserError SameFormatError(std::string_view format) {
  return UserError("Cannot convert a " + std::string(format) + " item into a " + std::string(format) + " item");
}

UserError OutputExistsError() { return UserError("The file is there already; --force replaces it"); }

std::string_view TripChangeText(TripChangeReason reason) {
  switch (reason) {
    case TripChangeReason::BytesAfterNameEnd:
      return "bytes after the name's first zero byte would become zero";
    case TripChangeReason::NameWithoutEnd:
      return "no zero byte ends the name, so its last byte would become zero";
    case TripChangeReason::FixedNotWholeUnits:
      return "not a whole multiple of 64 within -1024 x 64..1023 x 64";
    case TripChangeReason::SpellLevelOutsideByte:
      return "a spell level outside 0..255";
    case TripChangeReason::QualityNotShown:
      return "a quality outside 0..2, which no quality button shows";
    case TripChangeReason::FlagNotShown:
      return "a flag word other than 0 or 1, which the check box cannot show";
    case TripChangeReason::UniqueNumberNotUnique:
      return "a unique number on an item that is not unique, whose box shows \"00 - None\"";
  }
  return {};
}

}  // namespace kelvorn
