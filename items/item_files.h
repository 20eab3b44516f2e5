#pragma once
// Item files: one whole record per file, the format told by the file name.

#include <string>
#include <string_view>

#include "files/file_seen.h"
#include "items/item_record.h"

namespace kelvorn {

// HIF or ITM by the last three characters of the name, in any case; the contents play no part.
ItemFormat FormatOfFileName(std::string_view path);

// The name with its last three characters replaced by the format's extension ("Hif" or "Itm"); a
// name shorter than three characters keeps all of them.
std::string RenamedForFormat(std::string_view fileName, ItemFormat target);

// The first RecordSize bytes of the file, read as ReadFileStart (files/file_start.h) reads them.
// Throws UserError with the file error text. `seen` takes what was seen of the file, for a save
// that must find it so.
ItemRecord ReadRecordFile(const std::string& path, FileSeen* seen = nullptr);

// Writes `record` as a file of exactly RecordSize bytes, the safe way of WriteWholeFile
// (files/whole_file_write.h), refused where the file is no longer as `seen`. Throws UserError with
// the file error text.
void WriteRecordFile(const std::string& path, const ItemRecord& record, const FileSeen* seen = nullptr);
// The same for a file that must be new: false, with nothing written, where a file has that name
// (WriteNewFile).
bool WriteNewRecordFile(const std::string& path, const ItemRecord& record);

}  // namespace kelvorn
