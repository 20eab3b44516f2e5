#pragma once
// The JSON text of one item, as `show --json` prints it:
//   {"file": ..., "format": "HIF", "record": "<the 400 bytes in hexadecimal>",
//    "fields": {"Name": {"offset": 89, "raw": "...", "text": "..."}, "ItemType": {..., "entry": "1A - ..."}, ...}}
// "text" is null where the main window shows none; "entry", on catalogue codes only, is null for a
// code that no catalogue line carries. "record" is what apply tells the document's edits apart from. "fields" holds the
// fields asked for that the layout has, in the order asked. A file name that is not UTF-8 has its bytes in "fileRaw"
// too (see json_text.h).

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/item_file.h"

namespace kelvorn::cli {

class ItemJson {
 public:
  ItemJson(ItemFormat format, const std::vector<FieldId>& fields);
  ItemJson(const ItemJson&) = delete;
  ItemJson& operator=(const ItemJson&) = delete;

  std::string Of(ItemFile& item, CatalogueEntries& entries);

 private:
  struct FieldValues {
    FieldId field;
    nlohmann::ordered_json* raw;
    nlohmann::ordered_json* text;
    nlohmann::ordered_json* entry;  // none for a field that is no catalogue code
  };

  // The document keeps its shape from item to item, and only its values change: a run over many
  // items then reuses the same keys and string buffers instead of building each item anew.
  nlohmann::ordered_json document_;
  std::vector<FieldValues> values_;
};

}  // namespace kelvorn::cli
