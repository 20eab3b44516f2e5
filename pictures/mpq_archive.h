#pragma once
// One of the game's MPQ archives, opened read-only. Opening checks the archive's header and tables
// here (archive_checks.h); each file is read only when asked for, by its full path as the engine
// spells it (backslashes; case does not matter), by the archive reader (archive_reader.h), so that
// no damage to the archive can harm this process.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pictures/archive_file.h"

namespace kelvorn {

class MpqArchive {
 public:
  // Throws GameFileError, whose text follows the archive's path: "is not an MPQ archive", "is
  // damaged: ...", "is a folder, not an archive", "cannot be read: access denied", ...
  explicit MpqArchive(const std::string& path);

  // The whole file of that name, or none when the archive holds no such file. Throws
  // GameFileError, whose text follows the archive's path, when the file is there but cannot be
  // read whole.
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name) const;

  const std::string& Path() const { return path_; }
  // What the file was when opened: an archive whose name now leads to another state is to be opened again.
  const FileState& State() const { return file_.state; }

 private:
  std::string path_;
  ArchiveFile file_;
};

}  // namespace kelvorn
