#pragma once
// Saving a file: its new bytes replace the old ones whole or not at all, and the file stays what it
// was.

#include <string>
#include <string_view>

#include "files/file_seen.h"

namespace kelvorn {

// Writes `bytes` as the whole of a file. A failed write leaves an existing file as it was, and a
// written one stays what it was:
// - a symbolic link stays, and the file it leads to is written; links and files that the kernel's
//   protection of shared folders would refuse, files of /proc and /sys, and anything but a regular
//   file are refused with "File access denied"; a file larger than LargestFileRead is refused
//   before anything is copied;
// - the bytes go to a new file beside the target (unnamed until complete where the file system
//   allows), which replaces the target once it is on disk, with the target's owner and group, its
//   permissions less set-user-ID and set-group-ID, exactly its access list, its extended attributes
//   and the flags its user set;
// - a target with more than one hard link, in a folder that takes no new file or no rename over it,
//   or whose owner, group, attributes or flags this saver cannot give a new file, is rewritten in
//   place, its old bytes kept on disk (beside it, else in the user's state folder) until the new ones
//   are, and put back if the write fails;
// - what a save that died left of an earlier save of the same file is removed once this one is done.
// - where `seen` is given, a file that is no longer as the saver read it (files/file_seen.h) when
//   the save starts or just before it is replaced or rewritten is refused, and one moved or
//   removed since is not made again.
// Throws UserError with the file error text; a message names any file the save leaves behind, also
// when the save itself was done.
void WriteWholeFile(const std::string& path, std::string_view bytes, const FileSeen* seen = nullptr);

// Writes `bytes` as a new file, as WriteWholeFile makes one, where no file has that name: false,
// with nothing written, where one has it, also one that another program makes meanwhile. A
// symbolic link leads to the file it names, as for WriteWholeFile.
bool WriteNewFile(const std::string& path, std::string_view bytes);

}  // namespace kelvorn
