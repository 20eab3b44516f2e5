#pragma once
// Item files: one whole record per file, the format told by the file name, and the caption that
// names the file being edited.

#include <string>
#include <string_view>

#include "item_record.h"

// Which record is the item being edited. Zero like the records at start, so ITM.
extern ItemFormat CurrentFormat;

constexpr std::string_view ApplicationTitle = "Kelvorn v1.5";
constexpr std::string_view TitlePrefix = "Kelvorn v1.5   [ ";

std::string CaptionFor(std::string_view path);

// HIF or ITM by the last three characters of the name, in any case; the contents play no part.
ItemFormat FormatOfFileName(std::string_view path);

// The first RecordSize bytes of the file. Only a regular file (after symbolic links) is opened:
// anything else, a FIFO or a device, is refused at once with "File access denied". Throws UserError
// with the file error text.
ItemRecord ReadRecordFile(const std::string& path);

// Writes `record` as a file of exactly RecordSize bytes. The bytes go to a new file beside the
// target, which replaces the target only once it is complete and on disk, so a failed write leaves an
// existing file as it was. A symbolic link keeps pointing at the replaced file. Throws UserError with
// the file error text.
void WriteRecordFile(const std::string& path, const ItemRecord& record);

// The same through the record of `format`, which changes only when the whole record arrived.
void ReadItemFile(const std::string& path, ItemFormat format);
void WriteItemFile(const std::string& path, ItemFormat format);
