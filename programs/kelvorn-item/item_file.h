#pragma once
// One item file as the commands use it: its name, the format its name tells, and its bytes.

#include <optional>
#include <string>
#include <string_view>

#include "files/file_seen.h"
#include "items/item_record.h"

namespace kelvorn::cli {

struct ItemFile {
  std::string path;
  ItemFormat format;
  ItemRecord bytes;
  FileSeen seen;  // what was seen of the file when it was read, for its save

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

// The item on standard input, which tells no format by a name: none after reporting why it could
// not be read. Throws UsageError where no format is given.
std::optional<ItemFile> StandardInputItemOrReport(std::optional<ItemFormat> format);

// Whether `output` may take the item: its name tells its format, as every item file's does, and only
// convert changes an item's format, since the bytes of one layout under the other's name would read
// back as a different item. Reports a name that tells no format and returns false; throws UsageError
// for an empty name, which must not fall back to another file, and for the other format.
bool OutputTakes(const ItemFile& item, const std::string& output);

}  // namespace kelvorn::cli
