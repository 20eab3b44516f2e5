#pragma once
// The text of one item's JSON document, as show --json and card --json print it. The texts in it are
// exact, and safe on a terminal: every control character is written as a JSON escape.
//
// A file's name is any bytes, and JSON holds only UTF-8 text: a name that is not UTF-8 has its other
// bytes shown as U+FFFD in "file", and its exact bytes in hexadecimal in "fileRaw" right after it, a
// member that only such names have. apply reads "fileRaw" where there is one.

#include <nlohmann/json.hpp>

#include <string>

namespace kelvorn::cli {

// `document` starts with "file", the name as it is given in `path`.
std::string ItemDocumentText(const nlohmann::ordered_json& document, const std::string& path);

// The member that holds a name's exact bytes.
inline constexpr char FileBytesMember[] = "fileRaw";

}  // namespace kelvorn::cli
