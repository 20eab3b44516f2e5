#include "files/file_identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "files/file_errors.h"

namespace kelvorn {

namespace {

// File capabilities are privileges like set-user-ID and are dropped with it.
constexpr char capabilityAttribute[] = "security.capability";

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

void CopyAttributes(int from, int to, const std::string& shownPath) {
  // A file system without attributes has none to copy.
  const std::vector<char> names =
      AttributeBytes([&](char* into, std::size_t size) { return ::flistxattr(from, into, size); })
          .value_or(std::vector<char>());
  for (std::size_t start = 0; start < names.size();) {
    const char* name = names.data() + start;
    start += std::strlen(name) + 1;
    if (std::strcmp(name, capabilityAttribute) == 0) continue;
    const auto value =
        AttributeBytes([&](void* into, std::size_t size) { return ::fgetxattr(from, name, into, size); });
    if (!value || ::fsetxattr(to, name, value->data(), value->size(), 0) == 0) continue;
    // An attribute the saver may not set stays behind; a full disk stops the save.
    if (errno == ENOSPC || errno == EDQUOT) throw FileError(errno, shownPath);
  }
}

}  // namespace

mode_t RewrittenPermissions(mode_t mode) { return mode & 07777 & ~(S_ISUID | S_ISGID); }

void CarryIdentity(int from, const struct stat& old, int to, const std::string& shownPath) {
  // The owner first: giving a file away may clear its attributes of privilege and its mode bits.
  if (::fchown(to, old.st_uid, old.st_gid) != 0) ::fchown(to, static_cast<uid_t>(-1), old.st_gid);
  CopyAttributes(from, to, shownPath);
  // The permissions last, as an access list among the attributes sets them as well.
  if (::fchmod(to, RewrittenPermissions(old.st_mode)) != 0) throw FileError(errno, shownPath);
}

void GiveNewFilePermissions(int to, const std::string& shownPath) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(to, 0666 & ~mask) != 0) throw FileError(errno, shownPath);
}

}  // namespace kelvorn
