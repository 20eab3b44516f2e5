/*
 * Reads an item from a named file or from standard input, and checks that an output's name suits
 * the item's format. A file's format comes from its name, before its bytes are read; standard
 * input has no such name, so the caller must give one. The functions that report give an empty
 * result for unreadable input, while a wrongly given command is thrown as UsageError.
 */
#include "programs/kelvorn-item/item_file.h"

#include <algorithm>

#include "files/file_errors.h"
#include "items/item_files.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/input_text.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

std::string_view FormatName(ItemFormat format) { return format == ItemFormat::Hif ? "HIF" : "ITM"; }

ItemFormat ItemFormatOfName(const std::string& path) {
  const ItemFormat format = FormatOfFileName(path);
  if (format == ItemFormat::None) throw UserError(NotAnItemFileText);
  return format;
}

ItemFile ReadItem(const std::string& path) {
  const ItemFormat format = ItemFormatOfName(path);
  ItemFile item{path, format, {}, {}};
  item.bytes = ReadRecordFile(path, &item.seen);
  return item;
}

std::optional<ItemFile> ReadItemOrReport(const std::string& path) {
  try {
    return ReadItem(path);
  } catch (const UserError& error) {
    ReportFileError(path, error.what());
    return std::nullopt;
  }
}

std::optional<ItemFile> StandardInputItemOrReport(std::optional<ItemFormat> format) {
  // Thrown outside the try, so that it reaches the caller instead of being reported as an error of
  // the input.
  if (!format) throw UsageError(StandardInputFormatError());
  try {
    const std::string bytes = ReadWholeInput(StandardInputName);
    // Too short an input is refused; bytes after the first RecordSize are ignored.
    if (bytes.size() < RecordSize) throw ReadBeyondEndError();
    ItemFile item{StandardInputName, *format, {}, {}};
    std::copy_n(bytes.begin(), RecordSize, item.bytes.begin());
    return item;
  } catch (const UserError& error) {
    ReportFileError(StandardInputShown, error.what());
    return std::nullopt;
  }
}

bool OutputTakes(const ItemFile& item, const std::string& output) {
  if (output.empty()) throw UsageError(EmptyOutputError());
  const ItemFormat format = FormatOfFileName(output);
  if (format == ItemFormat::None) {
    ReportFileError(output, NotAnItemFileText);
    return false;
  }
  if (format != item.format) {
    throw UsageError(OtherFormatOutputError(FormatName(item.format), output, FormatName(format)));
  }
  return true;
}

}  // namespace kelvorn::cli
