#pragma once
// The kernel's own protections in folders that others may write (the settings fs.protected_symlinks
// and fs.protected_regular). A save follows links itself and opens the file it writes without
// O_CREAT, so the kernel never applies them to it: they are applied here, as the kernel would, so
// that a save refuses what opening the path for writing would refuse.

#include <sys/stat.h>

namespace kelvorn {

// False where the kernel, following the link `link` that lies in the folder `folder`, would refuse:
// a link in a sticky folder that everyone may write, owned by neither the follower nor the folder's
// owner.
bool MayFollowLink(const struct stat& folder, const struct stat& link);

// False where the kernel would refuse to open the existing regular file `file` of the folder
// `folder` for writing with O_CREAT: a file in a sticky folder that everyone (or, at the stricter
// setting, its group) may write, owned by neither the writer nor the folder's owner.
bool MayWriteExisting(const struct stat& folder, const struct stat& file);

// True for a folder of the kernel's own interfaces (/proc, /sys and what is mounted in it), whose
// files are no files to save over.
bool IsKernelInterface(int folder);

}  // namespace kelvorn
