#pragma once
// Whether a file is still as a program read it (files/file_seen.h), on Windows: its size, the time
// of its last write (to the second) and the bytes at its start. The status of a file on Windows has
// no inode, so a file put in its place with the same size, time and start passes: it is the same to
// the saver.

#include "files/file_seen.h"
#include "files/windows/win32.h"

namespace kelvorn {

// Throws ChangedSinceReadError unless the file open as `file` is as `seen`.
void RequireAsSeen(HANDLE file, const FileSeen& seen);

}  // namespace kelvorn
