#include "files/file_identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "files/file_errors.h"
#include "files/file_flags.h"

namespace kelvorn {

namespace {

// File capabilities are privileges like set-user-ID and are dropped with it.
constexpr char capabilityAttribute[] = "security.capability";
constexpr char accessListAttribute[] = "system.posix_acl_access";

// The list of names, or the value of one attribute, read with a size asked for first; a value that
// grows between the two calls is asked for again. None when it cannot be read.
template <typename Get>
std::optional<std::vector<char>> AttributeBytes(Get get) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return std::nullopt;
    if (size == 0) return std::vector<char>();
    std::vector<char> bytes(static_cast<std::size_t>(size));
    const ssize_t got = get(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

bool CarryOwner(const struct stat& old, int to) {
  struct stat current {};
  if (::fstat(to, &current) != 0) return false;
  if (current.st_uid == old.st_uid && current.st_gid == old.st_gid) return true;
  return ::fchown(to, old.st_uid, old.st_gid) == 0;
}

// The attributes of `from`, and an access list only where `from` has one; false when one of them
// cannot be given.
bool CarryAttributes(int from, int to, const std::string& shownPath) {
  // A file system without attributes has none to carry.
  const std::vector<char> names = AttributeBytes([&](char* into, std::size_t size) {
                                    return ::flistxattr(from, into, size);
                                  }).value_or(std::vector<char>());
  bool accessList = false;
  for (std::size_t start = 0; start < names.size();) {
    const char* name = names.data() + start;
    start += std::strlen(name) + 1;
    if (std::strcmp(name, capabilityAttribute) == 0) continue;
    accessList = accessList || std::strcmp(name, accessListAttribute) == 0;
    const auto value =
        AttributeBytes([&](void* into, std::size_t size) { return ::fgetxattr(from, name, into, size); });
    if (!value) return false;
    if (::fsetxattr(to, name, value->data(), value->size(), 0) == 0) continue;
    if (errno == ENOSPC || errno == EDQUOT) throw FileError(errno, shownPath);
    return false;
  }
  // What the folder's default access list gave the new file.
  return accessList || ::fremovexattr(to, accessListAttribute) == 0 || errno == ENODATA || errno == EOPNOTSUPP;
}

}  // namespace

mode_t RewrittenPermissions(mode_t mode) { return mode & 07777 & ~(S_ISUID | S_ISGID); }

bool CarryIdentity(int from, const struct stat& old, int to, const std::string& shownPath) {
  // Flags while the file is the saver's own; then the owner, as giving a file away may clear its
  // attributes of privilege and its mode bits; the permissions last, as an access list among the
  // attributes sets them as well.
  if (!CarryFlags(from, to) || !CarryOwner(old, to) || !CarryAttributes(from, to, shownPath)) return false;
  if (::fchmod(to, RewrittenPermissions(old.st_mode)) != 0) throw FileError(errno, shownPath);
  return true;
}

void GiveNewFilePermissions(int to, const std::string& shownPath) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(to, 0666 & ~mask) != 0) throw FileError(errno, shownPath);
}

}  // namespace kelvorn
