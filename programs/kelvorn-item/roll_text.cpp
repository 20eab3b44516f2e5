/*
 * Turns a word or a number into a Roll, and rethrows a UserError from ParseNumber as the
 * UsageError that ends the program with UsageFailure.
 */
#include "programs/kelvorn-item/roll_text.h"

#include "items/ascii.h"
#include "items/encodings.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

Roll RollOfText(std::string_view text) {
  if (EqualsIgnoringAsciiCase(text, "min")) return Roll::Least();
  if (EqualsIgnoringAsciiCase(text, "max")) return Roll::Most();
  try {
    return Roll::Of(ParseNumber(text));
  } catch (const UserError& error) {
    throw UsageError(error);
  }
}

}  // namespace kelvorn::cli
