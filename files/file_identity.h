#pragma once
// What a file is besides its bytes, carried over to the new file that replaces it: owner and group,
// the permissions and access list, the extended attributes and the flags.

#include <sys/stat.h>

#include <string>

namespace kelvorn {

// The permission bits of a file rewritten with new bytes: its own, less set-user-ID and set-group-ID,
// which must not pass to contents their owner never saw (a write by the kernel drops them too).
mode_t RewrittenPermissions(mode_t mode);

// Gives the new file `to` the identity of the old file `from`, whose status is `old`: its owner and
// group, its flags, its extended attributes less file capabilities, exactly its access list (none
// where it had none, whatever the folder would give a new file), and its permissions. False when
// this saver cannot give the new file all of it: the old file is then to be rewritten in place, so
// that it stays what it was. Throws UserError naming `shownPath` when the disk is full or the
// permissions cannot be set.
bool CarryIdentity(int from, const struct stat& old, int to, const std::string& shownPath);

// The permissions of a file that did not exist before: what creating it gives under the umask.
void GiveNewFilePermissions(int to, const std::string& shownPath);

}  // namespace kelvorn
