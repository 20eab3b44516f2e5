#include "pictures/mpq_archive.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pictures/picture_error.h"
#include "pictures/storm_library.h"

namespace kelvorn {

namespace {

// The game's archives are of the first format, with no list of names that we would use: files are
// opened by their known paths, so neither the "(listfile)" nor the "(attributes)" is read.
constexpr DWORD OpenFlags =
    STREAM_FLAG_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES | MPQ_OPEN_FORCE_MPQ_V1;

std::string ErrorNumberText(DWORD error) { return "(error " + std::to_string(error) + ")"; }

GameFileError OpenError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return GameFileError("does not exist");
    case EACCES:
    case EPERM:
      return GameFileError("cannot be read: access denied");
    case ERROR_BAD_FORMAT:
    case ERROR_AVI_FILE:
      return GameFileError("is not an MPQ archive");
    case ERROR_FILE_CORRUPT:
    case ERROR_HANDLE_EOF:
    case ERROR_FILE_INCOMPLETE:
      return GameFileError("is damaged or incomplete");
    default:
      return GameFileError("cannot be read " + ErrorNumberText(error));
  }
}

GameFileError ReadError(DWORD error) {
  switch (error) {
    case ERROR_NOT_ENOUGH_MEMORY:
      return GameFileError("cannot be read: out of memory");
    case ERROR_FILE_CORRUPT:
    case ERROR_HANDLE_EOF:
    case ERROR_CHECKSUM_ERROR:
    case ERROR_FILE_INCOMPLETE:
      return GameFileError("cannot be read: the archive is damaged");
    default:
      return GameFileError("cannot be read " + ErrorNumberText(error));
  }
}

struct ArchiveFile {
  HANDLE handle = nullptr;
  ~ArchiveFile() {
    if (handle) Storm().closeFile(handle);
  }
};

// Whether the file starts as an MPQ archive of the game's does, with the header's signature.
bool StartsAsAnArchive(const std::string& path) {
  char start[4] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const bool read = std::fread(start, 1, sizeof start, file) == sizeof start;
  std::fclose(file);
  return read && std::memcmp(start, "MPQ\x1A", sizeof start) == 0;
}

}  // namespace

MpqArchive::MpqArchive(const std::string& path) : path_(path) {
  // StormLib would wait on a FIFO, and would read its way through a device: only a regular file
  // can be an archive.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw OpenError(static_cast<DWORD>(errno));
  if (!S_ISREG(status.st_mode)) throw GameFileError("is not a file");
  const StormLibrary& storm = Storm();
  if (!storm.openArchive(path.c_str(), 0, OpenFlags, &handle_)) {
    handle_ = nullptr;
    const DWORD error = storm.lastError();
    // StormLib finds no archive in one whose tables are cut off or spoilt: one that starts as an
    // archive is a damaged one.
    if (error == ERROR_BAD_FORMAT && StartsAsAnArchive(path)) throw OpenError(ERROR_FILE_CORRUPT);
    throw OpenError(error);
  }
}

MpqArchive::~MpqArchive() {
  if (handle_) Storm().closeArchive(handle_);
}

std::optional<std::vector<std::uint8_t>> MpqArchive::ReadFile(const std::string& name) const {
  const StormLibrary& storm = Storm();
  ArchiveFile file;
  if (!storm.openFile(handle_, name.c_str(), SFILE_OPEN_FROM_MPQ, &file.handle)) {
    file.handle = nullptr;
    const DWORD error = storm.lastError();
    if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
    throw ReadError(error);
  }
  DWORD high = 0;
  const DWORD size = storm.fileSize(file.handle, &high);
  if (size == SFILE_INVALID_SIZE) throw ReadError(storm.lastError());
  if (high != 0 || size > MaxArchiveFileSize) {
    throw GameFileError("cannot be read: the archive says it holds " +
                        std::to_string((static_cast<std::uint64_t>(high) << 32) | size) + " bytes");
  }
  std::vector<std::uint8_t> bytes(size);
  DWORD read = 0;
  if (size > 0 && (!storm.readFile(file.handle, bytes.data(), size, &read, nullptr) || read != size)) {
    throw ReadError(storm.lastError());
  }
  return bytes;
}

}  // namespace kelvorn
