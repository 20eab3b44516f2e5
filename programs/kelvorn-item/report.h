#pragma once
// Messages on standard error: "kelvorn-item: TEXT", or "kelvorn-item: FILE: TEXT" for a file, each
// one line with its control characters escaped, since a file's name or a quoted text may hold any.

#include <string>
#include <string_view>

#include "items/user_errors.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

// A mistake in the command line itself, found after it was parsed: the program stops with
// UsageFailure.
class UsageError : public UserError {
 public:
  explicit UsageError(const UserError& error) : UserError(error.what()) {}
};

void ReportError(std::string_view text);
void ReportFileError(std::string_view file, std::string_view text);
// "kelvorn-item: note: TEXT": something the user should know that is no failure.
void ReportNote(std::string_view text);
// "kelvorn-item: FILE: note: TEXT".
void ReportFileNote(std::string_view file, std::string_view text);
// Whether notes are printed from now on: none with --quiet; errors always are.
void SilenceNotes(bool silenced);
// Messages are kept instead of printed from HoldMessages until TakeHeldMessages, which returns them
// as they would have been printed, for a command whose later message must come before them.
void HoldMessages();
std::string TakeHeldMessages();
// Prints what TakeHeldMessages returned.
void PrintHeldMessages(const std::string& messages);
// Why standard output could not take what was printed.
void ReportOutputFailure(const Output& out);

}  // namespace kelvorn::cli
