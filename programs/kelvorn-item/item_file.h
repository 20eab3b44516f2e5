#pragma once
// One item file as the commands use it: its name, the format its name tells, and its bytes.

#include <optional>
#include <string>
#include <string_view>

#include "items/item_record.h"

namespace kelvorn::cli {

struct ItemFile {
  std::string path;
  ItemFormat format;
  ItemRecord bytes;

  RecordView View() { return RecordView(bytes, format); }
};

// "HIF" or "ITM".
std::string_view FormatName(ItemFormat format);

// The format the name tells; throws UserError with the editor's "Not ITM or HIF file !" for a name
// that tells none.
ItemFormat ItemFormatOfName(const std::string& path);

// Throws UserError: the message above, or the file error.
ItemFile ReadItem(const std::string& path);

// The item, or none after reporting why it could not be read.
std::optional<ItemFile> ReadItemOrReport(const std::string& path);

}  // namespace kelvorn::cli
