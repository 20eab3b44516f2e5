#include "files/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>
#include <string_view>

#include "files/file_descriptor.h"
#include "files/hex_digits.h"

namespace kelvorn {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t randomLength = 6;
constexpr char newFileMark[] = ".kelvorn-";
constexpr char oldCopyMark[] = ".kelvorn-old-";
// Room for the digest that ends a cut tag: "~" and eight hexadecimal digits.
constexpr std::size_t digestLength = 9;
constexpr std::size_t longestTag = NAME_MAX - randomLength - (sizeof oldCopyMark - 1);

std::string Hexadecimal(std::uint64_t value) {
  std::string text;
  do {
    text.insert(text.begin(), hexDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return text;
}

std::uint32_t Digest(const std::string& text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

std::string FittingTag(const std::string& tag) {
  if (tag.size() <= longestTag) return tag;
  std::size_t cut = longestTag - digestLength;
  // Not in the middle of a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(tag[cut]) & 0xC0) == 0x80) --cut;
  std::string digest = Hexadecimal(Digest(tag));
  digest.insert(0, 8 - digest.size(), '0');
  return tag.substr(0, cut) + "~" + digest;
}

bool IsLeftoverName(const std::string& name, const std::vector<std::string>& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) {
    return name.size() == prefix.size() + randomLength && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of(alphabet, prefix.size()) == std::string::npos;
  });
}

// A name that some file's leftover could have: a mark at the end of its prefix, then six letters
// or digits.
bool LooksLikeAnyLeftover(const std::string& name) {
  if (name.size() <= randomLength) return false;
  if (name.find_first_not_of(alphabet, name.size() - randomLength) != std::string::npos) return false;
  const std::string_view prefix(name.data(), name.size() - randomLength);
  const auto endsWith = [&](std::string_view mark) {
    return prefix.size() >= mark.size() && prefix.substr(prefix.size() - mark.size()) == mark;
  };
  return endsWith(newFileMark) || endsWith(oldCopyMark);
}

// Calls `take` with each name of `folder`; with none when the folder cannot be read.
template <typename Take>
void ReadNames(int folder, Take take) {
  const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (readable < 0) return;
  DIR* entries = ::fdopendir(readable);
  if (entries == nullptr) {
    ::close(readable);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) take(std::string(entry->d_name));
  ::closedir(entries);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

constexpr char sourceAttribute[] = "user.kelvorn.source";

bool IsOldCopyName(const std::string& name) {
  const std::size_t mark = sizeof oldCopyMark - 1;
  return name.size() >= mark + randomLength && name.compare(name.size() - randomLength - mark, mark, oldCopyMark) == 0;
}

bool RecordedSourceIs(int file, const std::string& source) {
  std::string recorded(source.size() + 1, '\0');
  const ssize_t size = ::fgetxattr(file, sourceAttribute, recorded.data(), recorded.size());
  return size == static_cast<ssize_t>(source.size()) && recorded.compare(0, source.size(), source) == 0;
}

// Removes the leftover `name` when no save holds it: it is locked here first, so a save that makes
// a file of this name meanwhile sees it taken, and it is removed only while it still has this name.
// An old copy whose name may be another file's (`source` given) must have recorded that source.
// False only where the leftover was to go and could not be removed.
bool RemoveIfAbandoned(int folder, const std::string& name, const std::string* source) {
  struct stat named {};
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return true;
  constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  FileDescriptor file(::openat(folder, name.c_str(), O_RDONLY | flags));
  if (!file.IsOpen()) file = FileDescriptor(::openat(folder, name.c_str(), O_WRONLY | flags));
  struct stat opened {};
  if (!file.IsOpen() || ::fstat(file.Get(), &opened) != 0 || !SameFile(named, opened)) return true;
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return true;
  if (source != nullptr && IsOldCopyName(name) && !RecordedSourceIs(file.Get(), *source)) return true;
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(named, opened)) return true;
  return ::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
}

}  // namespace

std::string BesideTag(const std::string& name) { return "." + name; }

bool TagIsCut(const std::string& tag) { return tag.size() > longestTag; }

std::string LeftoverSource(const std::string& name, const struct stat& file) {
  return Hexadecimal(file.st_dev) + "-" + Hexadecimal(file.st_ino) + "/" + name;
}

void RecordSource(int copy, const std::string& source) {
  // Without extended attributes the copy records nothing, and a cut name's copy then stays.
  ::fsetxattr(copy, sourceAttribute, source.data(), source.size(), 0);
}

std::string StateTag(const std::string& name, const struct stat& file) {
  return name + "." + Hexadecimal(file.st_dev) + "-" + Hexadecimal(file.st_ino);
}

std::string LeftoverPrefix(const std::string& tag, LeftoverKind kind) {
  return FittingTag(tag) + (kind == LeftoverKind::NewFile ? newFileMark : oldCopyMark);
}

std::string RandomLeftoverName(const std::string& prefix) {
  // Seeded from the system's randomness once in each process (a forked child would repeat its
  // parent's names), which is slow to ask for each letter of thousands of names; a name taken
  // meanwhile is tried again anyway, so the letters need only be hard to guess.
  static std::mt19937_64 source;
  static pid_t seededIn = 0;
  if (seededIn != ::getpid()) {
    seededIn = ::getpid();
    source.seed(static_cast<std::uint64_t>(std::random_device()()) << 32 | std::random_device()());
  }
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
  std::string name = prefix;
  for (std::size_t i = 0; i < randomLength; ++i) name += alphabet[pick(source)];
  return name;
}

std::vector<std::string> RemoveAbandonedLeftovers(int folder, const std::vector<std::string>& prefixes,
                                                  const std::string* source) {
  std::vector<std::string> found;
  ReadNames(folder, [&](std::string name) {
    if (IsLeftoverName(name, prefixes)) found.push_back(std::move(name));
  });
  // Removed once the listing is done, as a folder changed while it is read may list a name twice or
  // not at all.
  std::vector<std::string> kept;
  for (const std::string& name : found) {
    if (!RemoveIfAbandoned(folder, name, source)) kept.push_back(name);
  }
  return kept;
}

std::vector<std::string> LeftoverListings::RemoveAbandoned(int folder, const std::vector<std::string>& prefixes,
                                                           const std::string* source) {
  std::vector<std::string> kept;
  struct stat status {};
  if (::fstat(folder, &status) != 0) return kept;
  const auto key = std::make_pair(status.st_dev, status.st_ino);
  auto listing = folders_.find(key);
  if (listing == folders_.end()) {
    Listing names;
    ReadNames(folder, [&](std::string name) {
      if (LooksLikeAnyLeftover(name)) names[name.substr(0, name.size() - randomLength)].push_back(std::move(name));
    });
    listing = folders_.emplace(key, std::move(names)).first;
  }
  for (const std::string& prefix : prefixes) {
    const auto named = listing->second.find(prefix);
    if (named == listing->second.end()) continue;
    for (const std::string& name : named->second) {
      if (!RemoveIfAbandoned(folder, name, source)) kept.push_back(name);
    }
    // Held ones included: a save that holds one removes it itself.
    listing->second.erase(named);
  }
  return kept;
}

const StateFolder& LeftoverListings::OpenedStateFolder() {
  if (!stateFolder_ || !stateFolder_->refusal.empty()) stateFolder_ = OpenStateFolder(false);
  return *stateFolder_;
}

}  // namespace kelvorn
