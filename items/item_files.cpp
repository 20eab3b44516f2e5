/*
 * Moves one record between memory and a whole file, leaving the file access to ReadFileStart and
 * the two write functions.
 */
#include "items/item_files.h"

#include <algorithm>

#include "files/file_start.h"
#include "files/whole_file_write.h"
#include "items/ascii.h"

namespace kelvorn {

// No dot is looked for: "sword.itm" and "switm" are both ITM.
ItemFormat FormatOfFileName(std::string_view path) {
  const std::string_view tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  if (EqualsIgnoringAsciiCase(tail, "HIF")) return ItemFormat::Hif;
  if (EqualsIgnoringAsciiCase(tail, "ITM")) return ItemFormat::Itm;
  return ItemFormat::None;
}

std::string RenamedForFormat(std::string_view fileName, ItemFormat target) {
  std::string renamed(fileName);
  // The dot stays, so "sword.itm" becomes "sword." and then "sword.Hif"; "ab" becomes "abHif".
  if (renamed.size() >= 3) renamed.erase(renamed.size() - 3);
  return renamed + (target == ItemFormat::Hif ? "Hif" : "Itm");
}

ItemRecord ReadRecordFile(const std::string& path, FileSeen* seen) {
  const std::string bytes = ReadFileStart(path, RecordSize, seen);
  // Zeroed first, so a file shorter than a record leaves zeros after its bytes.
  ItemRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return record;
}

namespace {

// Points into `record` without copying, so it must not outlive it.
std::string_view BytesOf(const ItemRecord& record) {
  return std::string_view(reinterpret_cast<const char*>(record.data()), record.size());
}

}  // namespace

void WriteRecordFile(const std::string& path, const ItemRecord& record, const FileSeen* seen) {
  WriteWholeFile(path, BytesOf(record), seen);
}

bool WriteNewRecordFile(const std::string& path, const ItemRecord& record) {
  return WriteNewFile(path, BytesOf(record));
}

}  // namespace kelvorn
