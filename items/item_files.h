#pragma once
// Item files: one whole record per file, the format told by the file name, and the caption that
// names the file being edited.

#include <string>
#include <string_view>

#include "item_record.h"
#include "kelvorn_version.h"

// Which record is the item being edited. Zero like the records at start, so ITM.
extern ItemFormat CurrentFormat;

constexpr std::string_view ApplicationTitle = KELVORN_TITLE;
constexpr std::string_view TitlePrefix = KELVORN_TITLE "   [ ";

std::string CaptionFor(std::string_view path);

// HIF or ITM by the last three characters of the name, in any case; the contents play no part.
ItemFormat FormatOfFileName(std::string_view path);

// Reads the first RecordSize bytes of the file into the record of `format`. The record changes only
// when the whole record arrived. Throws UserError with the file error text.
void ReadItemFile(const std::string& path, ItemFormat format);

// Writes the record of `format` as a file of exactly RecordSize bytes. The bytes go to a new file
// beside the target, which replaces the target only once it is complete and on disk, so a failed
// write leaves an existing file as it was. A symbolic link keeps pointing at the replaced file.
// Throws UserError with the file error text.
void WriteItemFile(const std::string& path, ItemFormat format);
