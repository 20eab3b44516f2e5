#pragma once
// One of the game's MPQ archives, opened read-only through StormLib. Opening reads the archive's
// header and its file tables, nothing more; each file is read only when asked for, by its full
// path as the engine spells it (backslashes; case does not matter). StormLib stays behind this
// class and its loader (storm_library.h): no other part includes its header.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvorn {

// The most that one file of an archive may hold for us to read it: far more than any file a
// picture needs, far less than a damaged file table may claim.
inline constexpr std::size_t MaxArchiveFileSize = 64u << 20;

class MpqArchive {
 public:
  // Throws GameFileError, whose text follows the archive's path: "is not an MPQ archive", "is
  // damaged", "cannot be read: access denied", ...
  explicit MpqArchive(const std::string& path);
  ~MpqArchive();
  MpqArchive(const MpqArchive&) = delete;
  MpqArchive& operator=(const MpqArchive&) = delete;

  // The whole file of that name, or none when the archive holds no such file. Throws
  // GameFileError, whose text follows "NAME in ARCHIVE", when the file is there but cannot be read
  // whole.
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name) const;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  void* handle_ = nullptr;
};

}  // namespace kelvorn
