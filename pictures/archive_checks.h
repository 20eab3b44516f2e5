#pragma once
// The checks of an archive's structure made here, before the archive reader's StormLib sees it:
// what no archive can be (tables beyond the end of the file, sectors of more than 16 shifts,
// sector offsets that go back or leave their block) is refused with the reason, so that the common
// kinds of damage are named; the reader's limits catch whatever passes.
//
// The game's archives are of the first MPQ format: a 32-byte header at the start of the file
// ("MPQ\x1A", header size, archive size, format, sector size shift, then the offset of the hash
// table and of the block table, and the number of entries of each), both tables encrypted, 16 bytes
// an entry; a block entry holds the offset, the stored size, the file's size and the flags.

#include <cstdint>
#include <string>

namespace kelvorn {

// The archive's header and block table, read from `archive` (a descriptor) of `size` bytes. Throws
// GameFileError, whose text follows the archive's name: "is empty", "is not an MPQ archive", "is
// damaged: its block table runs past the end of the file", ...
void CheckArchiveStructure(int archive, std::uint64_t size);

// The blocks the file of that name may be in, and their sector offset tables. The same errors.
void CheckArchiveFileStructure(int archive, std::uint64_t size, const std::string& name);

}  // namespace kelvorn
