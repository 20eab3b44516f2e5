#pragma once
// The flags a file system keeps for a file beside its mode (chattr, FS_IOC_GETFLAGS), where it has
// them.

namespace kelvorn {

// Gives the new file `to` the flags of the old file `from` that its user may set and that say how
// the file is to be treated: no dump (d), no access times (A), synchronous writes (S). False when
// they cannot be given; true also where the file system has no flags.
bool CarryFlags(int from, int to);

// True for a folder that only grows (append-only, chattr +a): files may be added to it, but none
// renamed over another or removed.
bool FolderOnlyGrows(int folder);

}  // namespace kelvorn
