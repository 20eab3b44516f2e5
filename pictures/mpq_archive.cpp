/*
 * Keeps one archive open and serves its files by name, checking the structure of the named file
 * before each read of its bytes.
 */
#include "pictures/mpq_archive.h"

#include "pictures/archive_checks.h"
#include "pictures/archive_reader.h"

namespace kelvorn {

MpqArchive::MpqArchive(const std::string& path) : path_(path), file_(OpenArchiveFile(path)) {}

std::optional<std::vector<std::uint8_t>> MpqArchive::ReadFile(const std::string& name) const {
  CheckArchiveFileStructure(file_.descriptor.Get(), file_.state.size, name);
  return ReadArchiveFile(file_.descriptor.Get(), name);
}

}  // namespace kelvorn
