#pragma once
// Messages on standard error: "kelvorn-item: TEXT", or "kelvorn-item: FILE: TEXT" for a file.

#include <string_view>

#include "items/user_errors.h"

namespace kelvorn::cli {

// A mistake in the command line itself, found after it was parsed: the program stops with
// UsageFailure.
class UsageError : public UserError {
 public:
  explicit UsageError(const UserError& error) : UserError(error.what()) {}
};

void ReportError(std::string_view text);
void ReportFileError(std::string_view file, std::string_view text);

}  // namespace kelvorn::cli
