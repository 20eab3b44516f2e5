/*
 * Turns one request into one reply frame: a file read from an archive by its name, or save bytes
 * decompressed. AnswerFileRequest gets a path for the descriptor from PathOf, opens the archive
 * and then the file in it, and checks the file's size before it allocates. A failure goes back as
 * a frame whose kind tells which step failed. The archive's descriptor stays the caller's to
 * close.
 */
#include "programs/kelvorn-archive-reader/storm_requests.h"

#include <StormLib.h>

#ifdef _WIN32
#include <io.h>
#endif

#include <cstdlib>
#include <limits>
#include <string>

#include "pictures/reader_protocol.h"

namespace kelvorn::reader {

namespace {

// The game's archives are of the first format, with no list of names that we would use: files are
// opened by their known paths, so neither the "(listfile)" nor the "(attributes)" is read.
constexpr DWORD OpenFlags =
    STREAM_FLAG_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES | MPQ_OPEN_FORCE_MPQ_V1;

// Callers pass GetLastError() as an argument, so the code is read before their Handle objects
// close anything and could change it.
std::vector<std::uint8_t> ErrorReply(ReplyKind kind, DWORD error) {
  if (error == ERROR_NOT_ENOUGH_MEMORY) std::_Exit(ExitAtMemoryLimit);
  std::vector<std::uint8_t> payload;
  PutWord32(payload, error);
  return Frame(static_cast<std::uint8_t>(kind), payload);
}

// StormLib opens archives by name: the descriptor's own name opens the same file again, read-only.
// On Windows that is the path of its handle, in UTF-8, which the manifest makes StormLib's narrow
// calls take.
std::string PathOf(int archive) {
#ifdef _WIN32
  const auto file = reinterpret_cast<HANDLE>(::_get_osfhandle(archive));
  std::wstring path(32768, L'\0');
  // On success the length leaves out the terminator; for a buffer too short it is the size needed.
  // A length of path.size() or more so means that no path was written.
  const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
  if (length == 0 || length >= path.size()) return "";
  path.resize(length);
  // The first call only measures; the second fills a string of that size. With the length given,
  // no terminator is counted.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
#else
  return "/proc/self/fd/" + std::to_string(archive);
#endif
}

// Closes what it holds on every return. After a failed open the handle is set back to null, so
// that nothing is closed. AnswerFileRequest declares the file after the archive, and so the file
// is closed first.
struct Handle {
  HANDLE handle = nullptr;
  bool (*close)(HANDLE) = nullptr;
  ~Handle() {
    if (handle) close(handle);
  }
};

}  // namespace

std::vector<std::uint8_t> AnswerFileRequest(int archive, const std::string& name) {
  const std::string path = PathOf(archive);
  Handle mpq{nullptr, SFileCloseArchive};
  if (!SFileOpenArchive(path.c_str(), 0, OpenFlags, &mpq.handle)) {
    mpq.handle = nullptr;
    return ErrorReply(ReplyKind::OpenFailed, GetLastError());
  }
  Handle file{nullptr, SFileCloseFile};
  if (!SFileOpenFileEx(mpq.handle, name.c_str(), SFILE_OPEN_FROM_MPQ, &file.handle)) {
    file.handle = nullptr;
    const DWORD error = GetLastError();
    // A name the archive lacks gets a kind of its own and an empty payload, apart from failures to
    // read.
    if (error == ERROR_FILE_NOT_FOUND) return Frame(static_cast<std::uint8_t>(ReplyKind::NotInArchive), {});
    return ErrorReply(ReplyKind::ReadFailed, error);
  }
  DWORD high = 0;
  const DWORD size = SFileGetFileSize(file.handle, &high);
  if (size == SFILE_INVALID_SIZE) return ErrorReply(ReplyKind::ReadFailed, GetLastError());
  if (high != 0 || size > MaxFileSize) {
    // The size goes back in 64 bits, low word first: high 1 and size 5 make 4294967301, sent as 5
    // and then 1.
    const std::uint64_t claimed = static_cast<std::uint64_t>(high) << 32 | size;
    std::vector<std::uint8_t> payload;
    PutWord32(payload, static_cast<std::uint32_t>(claimed));
    PutWord32(payload, static_cast<std::uint32_t>(claimed >> 32));
    return Frame(static_cast<std::uint8_t>(ReplyKind::TooLarge), payload);
  }
  std::vector<std::uint8_t> bytes(size);
  DWORD read = 0;
  // An empty file skips the read and is answered with no bytes; a short read counts as a failure.
  if (size > 0 && (!SFileReadFile(file.handle, bytes.data(), size, &read, nullptr) || read != size)) {
    return ErrorReply(ReplyKind::ReadFailed, GetLastError());
  }
  return Frame(static_cast<std::uint8_t>(ReplyKind::Bytes), bytes);
}

std::vector<std::uint8_t> AnswerExplodeRequest(const std::vector<std::uint8_t>& request) {
  // The request is four bytes with the size of the result, then the compressed data. Requests
  // refused before the explode carry error 0.
  if (request.size() < 4) return ErrorReply(ReplyKind::ExplodeFailed, 0);
  const std::uint32_t size = Word32At(request.data());
  const std::size_t compressed = request.size() - 4;
  // SCompExplode counts both buffers in int, hence the second bound.
  if (size > MaxFileSize || compressed > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return ErrorReply(ReplyKind::ExplodeFailed, 0);
  }
  std::vector<std::uint8_t> bytes(size);
  int produced = static_cast<int>(size);
  std::vector<std::uint8_t> input(request.begin() + 4, request.end());
  const int result = SCompExplode(bytes.data(), &produced, input.data(), static_cast<int>(input.size()));
  // `produced` goes in as the room and comes back as the count written, which may be smaller: with
  // 400 asked for and 390 written, the reply holds 390 bytes.
  if (!result || produced < 0 || static_cast<std::uint32_t>(produced) > size) {
    return ErrorReply(ReplyKind::ExplodeFailed, static_cast<DWORD>(result));
  }
  bytes.resize(static_cast<std::size_t>(produced));
  return Frame(static_cast<std::uint8_t>(ReplyKind::Bytes), bytes);
}

}  // namespace kelvorn::reader
