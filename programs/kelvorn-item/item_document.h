#pragma once
// apply's document: the JSON array of items that show --json prints, perhaps changed by a user or
// by jq, read as a stream and handed over one item at a time, so that only one item's values are
// held at once, whatever the size of the document.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace kelvorn::cli {

// Reads the document at `path`, or standard input for "-"; `number` counts the items from 1, and a
// byte-order mark before the JSON is skipped. Throws UserError (the file error, NotJsonError,
// NotItemArrayError) before any item is handed over, so that a document broken anywhere changes no
// file.
void ForEachDocumentItem(const std::string& path,
                         const std::function<void(std::size_t number, const nlohmann::ordered_json& item)>& take);

}  // namespace kelvorn::cli
