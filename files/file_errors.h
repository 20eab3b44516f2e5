#pragma once
// The texts of the failures of reading and writing files. They live here and nowhere else.

#include <string>
#include <string_view>

#include "files/user_error.h"

namespace kelvorn {

// From the errno of the failed call. `path` decides between "File not found" and "Invalid filename"
// for ENOENT, by whether its folder exists.
UserError FileError(int errorNumber, const std::string& path);
UserError ReadBeyondEndError();                        // fewer bytes than asked for could be read
UserError CannotOpenFileError(std::string_view path);  // "Cannot open file %s"

}  // namespace kelvorn
