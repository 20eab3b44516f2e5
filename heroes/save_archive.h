#pragma once
// A save of the game: an MPQ archive in the one layout the game itself writes and accepts (a
// 104-byte header, the block table at 104 and the hash table at 32872 with 2048 entries each, the
// files from 65640, each in 4096-byte sectors imploded or stored raw). The game wipes an archive laid
// out any other way the first time it writes to it, so this layout is the only one read or written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvorn {

struct NamedFile {
  std::string name;
  std::string bytes;
};

class SaveArchive {
 public:
  // Reads the header and the tables. Throws UserError, whose text follows the save's name, when
  // the archive is not in the game's layout or its tables are damaged.
  explicit SaveArchive(std::string bytes);

  // The file's bytes, or none when the archive has no file of that name. Throws UserError, as
  // above, when the file's block is damaged.
  std::optional<std::string> Read(std::string_view name) const;

  // The archive, in the game's layout, with the bytes of these files replaced; each must be in the
  // archive already. Every other file is carried over as stored, byte for byte, under its own hash
  // entry; only where the files lie changes.
  std::string Replaced(const std::vector<NamedFile>& files) const;

  const std::string& Bytes() const { return bytes_; }

 private:
  struct HashEntry {
    std::uint32_t checkA, checkB, locale, block;
  };
  struct BlockEntry {
    std::uint32_t offset, allocated, size, flags;
  };

  std::optional<std::size_t> FindBlock(std::string_view name) const;
  // The block's sector offsets, checked against the file.
  std::vector<std::uint32_t> SectorTable(const BlockEntry& block) const;

  std::string bytes_;
  std::vector<HashEntry> hashes_;
  std::vector<BlockEntry> blocks_;
};

}  // namespace kelvorn
