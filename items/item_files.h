#pragma once
// Item files: one whole record per file, the format told by the file name, and the caption that
// names the file being edited.

#include <string>
#include <string_view>

#include "items/item_record.h"
#include "items/kelvorn_version.h"

namespace kelvorn {

// Which record is the item being edited. Zero like the records at start, so ITM.
extern ItemFormat CurrentFormat;

constexpr std::string_view ApplicationTitle = KELVORN_TITLE;
constexpr std::string_view TitlePrefix = KELVORN_TITLE "   [ ";

std::string CaptionFor(std::string_view path);

// HIF or ITM by the last three characters of the name, in any case; the contents play no part.
ItemFormat FormatOfFileName(std::string_view path);

// The name with its last three characters replaced by the format's extension ("Hif" or "Itm"); a
// name shorter than three characters keeps all of them.
std::string RenamedForFormat(std::string_view fileName, ItemFormat target);

// The first RecordSize bytes of the file. Only a regular file (after symbolic links) is opened:
// anything else, a FIFO or a device, is refused at once with "File access denied". Throws UserError
// with the file error text.
ItemRecord ReadRecordFile(const std::string& path);

// Writes `bytes` as the whole of a file. A failed write leaves an existing file as it was, and a
// written one stays what it was:
// - a symbolic link stays, and the file it leads to is written; a target that is not a regular file
//   is refused with "File access denied";
// - the bytes go to a new file beside the target (unnamed until complete where the file system
//   allows), which replaces the target once it is on disk, with the target's owner and group where
//   the saver may give them, its permissions less set-user-ID and set-group-ID, and its extended
//   attributes;
// - a target with more than one hard link, or in a folder that takes no new file or no rename over
//   it, is rewritten in place, its old bytes kept until the new ones are on disk and put back if the
//   write fails.
// Throws UserError with the file error text.
void WriteWholeFile(const std::string& path, std::string_view bytes);
// Writes `record` as a file of exactly RecordSize bytes, as WriteWholeFile does.
void WriteRecordFile(const std::string& path, const ItemRecord& record);

// The same through the record of `format`, which changes only when the whole record arrived.
void ReadItemFile(const std::string& path, ItemFormat format);
void WriteItemFile(const std::string& path, ItemFormat format);

}  // namespace kelvorn
