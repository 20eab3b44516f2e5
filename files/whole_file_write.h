#pragma once
// Saving a file: its new bytes replace the old ones whole or not at all, and the file stays what it
// was.

#include <string>
#include <string_view>

namespace kelvorn {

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

}  // namespace kelvorn
