#include "item_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <vector>

#include "file_descriptor.h"
#include "file_io.h"
#include "file_paths.h"
#include "regular_file.h"
#include "user_errors.h"

ItemFormat CurrentFormat = ItemFormat::Itm;

namespace {

// Removes the temporary file unless the write got as far as renaming it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::string& Path() const { return path_; }
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

// The file that writing `path` must replace: the target of a symbolic link, followed through
// chains of links, so that the link itself stays.
std::string ResolveLinks(std::string path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::vector<char> target(static_cast<std::size_t>(PATH_MAX) + 1);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
    if (length < 0) return path;
    std::string next(target.data(), static_cast<std::size_t>(length));
    path = next.front() == '/' ? next : FolderOf(path) + next;
  }
  return path;
}

[[noreturn]] void Fail(int errorNumber, const std::string& path) { throw FileError(errorNumber, path); }

// Refuses what the user may not overwrite: a folder, or a file without write access.
void CheckReplaceable(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    Fail(errno, target);
  }
  if (S_ISDIR(status.st_mode)) Fail(EISDIR, target);
  if (::access(target.c_str(), W_OK) != 0) Fail(errno, target);
}

// The permission bits the finished file gets: those of the file it replaces, or those a newly
// created file would get under the current umask.
mode_t PermissionsFor(const std::string& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
  const FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  // The rename is already done; a folder that cannot be synced does not undo the save.
  if (directory.IsOpen()) ::fsync(directory.Get());
}

}  // namespace

std::string CaptionFor(std::string_view path) {
  return std::string(TitlePrefix) + std::string(path) + " ]";
}

ItemFormat FormatOfFileName(std::string_view path) {
  const std::string_view tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
  std::string upper;
  for (const char c : tail) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "HIF") return ItemFormat::Hif;
  if (upper == "ITM") return ItemFormat::Itm;
  return ItemFormat::None;
}

ItemRecord ReadRecordFile(const std::string& path) {
  const OpenedFile opened = OpenRegularFile(path);
  if (!opened.descriptor.IsOpen()) throw FileError(opened.error, path);
  ItemRecord record{};
  const Transfer read = ReadAt(opened.descriptor.Get(), record.data(), record.size(), 0);
  if (read.error != 0) throw FileError(read.error, path);
  if (read.done < record.size()) throw ReadBeyondEndError();
  return record;
}

void WriteRecordFile(const std::string& path, const ItemRecord& record) {
  if (path.empty()) Fail(ENOENT, path);

  const std::string target = ResolveLinks(path);
  CheckReplaceable(target);
  const mode_t permissions = PermissionsFor(target);

  std::string pattern = FolderOf(target) + ".kelvorn-XXXXXX";
  FileDescriptor temporary(::mkstemp(pattern.data()));
  if (!temporary.IsOpen()) Fail(errno, target);
  TemporaryFile unfinished(pattern);

  const Transfer written = WriteAt(temporary.Get(), record.data(), record.size(), 0);
  if (written.error != 0) Fail(written.error, target);
  if (::fchmod(temporary.Get(), permissions) != 0) Fail(errno, target);
  if (::fsync(temporary.Get()) != 0) Fail(errno, target);
  if (temporary.Close() != 0) Fail(errno, target);
  if (::rename(unfinished.Path().c_str(), target.c_str()) != 0) Fail(errno, target);
  unfinished.Keep();
  SyncFolder(FolderOf(target));
}

void ReadItemFile(const std::string& path, ItemFormat format) {
  ItemRecord& record = RecordOf(format).Bytes();
  record = ReadRecordFile(path);
}

void WriteItemFile(const std::string& path, ItemFormat format) {
  WriteRecordFile(path, RecordOf(format).Bytes());
}
