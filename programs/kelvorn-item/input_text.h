#pragma once

#include <string>

namespace kelvorn::cli {

// The name by which standard input is given, and shown in messages.
inline constexpr char StandardInputName[] = "-";
inline constexpr char StandardInputShown[] = "standard input";

// All that a file or standard input ("-") holds. A pipe, a FIFO or a process substitution is read as
// well as a regular file: a document is a stream, not an item file. Throws UserError with the file
// error text.
std::string ReadWholeInput(const std::string& path);

}  // namespace kelvorn::cli
