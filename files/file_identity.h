#pragma once
// What a file is besides its bytes, carried over to the new file that replaces it: owner and group
// where the saver may give them, the permissions, and the extended attributes.

#include <sys/stat.h>

#include <string>

namespace kelvorn {

// The permission bits of a file rewritten with new bytes: its own, less set-user-ID and set-group-ID,
// which must not pass to contents their owner never saw (a write by the kernel drops them too).
mode_t RewrittenPermissions(mode_t mode);

// Gives the new file `to` the identity of the old file `from`, whose status is `old`. Owner, group and
// attributes the saver may not set are left as they are; throws UserError naming `shownPath` when the
// permissions cannot be set or the disk is full.
void CarryIdentity(int from, const struct stat& old, int to, const std::string& shownPath);

// The permissions of a file that did not exist before: what creating it gives under the umask.
void GiveNewFilePermissions(int to, const std::string& shownPath);

}  // namespace kelvorn
