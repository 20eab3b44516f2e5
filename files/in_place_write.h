#pragma once
// Rewriting a file in place, for when a new file cannot take its place: the file has more names than
// one (hard links), which must all show the new bytes, or its folder takes no new file or no rename
// over it (a folder closed to the saver, a sticky folder). The file keeps its owner, group and
// attributes by itself; its old bytes are kept first and put back if the write fails.

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace kelvorn {

// Writes `bytes` as the whole of the file `file`, open for reading and writing, whose status was
// `old`. The old bytes are kept in a hidden file ".kelvorn-old-XXXXXX" in `folder` until the new ones
// are on disk, or in memory where the folder takes no such file; that copy stays when they cannot be
// put back. Throws UserError with the file error text naming `shownPath`.
void RewriteInPlace(int folder, int file, const struct stat& old, std::string_view bytes,
                    const std::string& shownPath);

}  // namespace kelvorn
