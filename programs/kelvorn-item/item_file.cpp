#include "programs/kelvorn-item/item_file.h"

#include "items/item_files.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/command_errors.h"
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
  return {path, format, ReadRecordFile(path)};
}

std::optional<ItemFile> ReadItemOrReport(const std::string& path) {
  try {
    return ReadItem(path);
  } catch (const UserError& error) {
    ReportFileError(path, error.what());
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
