#pragma once
// apply's document: the JSON array of items that show --json prints, perhaps changed by a user or
// by jq, handed over one item at a time so that only one item's values are held at once.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kelvorn::cli {

// `number` counts the items from 1; a byte-order mark before the JSON is skipped. Throws UserError (NotJsonError, NotItemArrayError) before any
// item is handed over, so that a document broken anywhere changes no file.
void ForEachDocumentItem(std::string_view text,
                         const std::function<void(std::size_t number, const nlohmann::ordered_json& item)>& take);

}  // namespace kelvorn::cli
