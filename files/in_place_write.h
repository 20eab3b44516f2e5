#pragma once
// Rewriting a file in place, for when a new file cannot take its place: the file has more names than
// one (hard links), which must all show the new bytes; its folder takes no new file or no rename
// over it (a folder closed to the saver, a sticky folder, a folder that only grows, a full table of
// inodes, a file mounted on its own); or the saver could not give a new file the owner, group,
// attributes or flags of the old one. The file keeps all of these by itself; its old bytes are
// copied first and put back if the write fails.

#include <sys/stat.h>

#include <string_view>

#include "files/file_seen.h"
#include "files/write_target.h"

namespace kelvorn {

// Writes `bytes` as the whole of the target's file, open as `file` for reading and writing, whose
// status was `old`. The old bytes are copied, before anything is written, to a hidden file beside
// it (where `copyBeside`) or else to the user's state folder (files/state_folder.h), and that copy
// is removed once the new bytes are on disk. A failure puts the old bytes back; where even that
// fails the copy stays, and the message names it. Throws UserError with the file error text naming
// the target, and when the copy cannot be made anywhere. Where `seen` is given, a file no longer as
// seen (files/file_seen.h) once the copy is made is not written.
void RewriteInPlace(const WriteTarget& target, int file, const struct stat& old, bool copyBeside,
                    std::string_view bytes, const FileSeen* seen);

}  // namespace kelvorn
