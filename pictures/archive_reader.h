#pragma once
// StormLib's work on untrusted bytes, done in the archive reader (reader_protocol.h): one process for
// the whole program, started at the first request and kept, started again for the next request after
// one that stopped it. A request that crashes it, takes longer than 2 seconds or needs more than
// its memory limit ends it; the call then throws GameFileError "is damaged (the reader stopped:
// ...)", and neither this program nor the next request is harmed.
//
// Calls may come from any thread; they are answered one at a time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvorn {

// The file of that name in the archive open as `archive` (a descriptor; not moved, not closed), by
// its full path as the engine spells it (backslashes; case does not matter); none when the archive
// does not hold it. Throws GameFileError, whose text follows the archive's name ("is damaged or
// incomplete", "is damaged: Data\Inv\Objcurs.CEL cannot be read from it", "is damaged (the reader
// stopped: Segmentation fault)").
std::optional<std::vector<std::uint8_t>> ReadArchiveFile(int archive, const std::string& name);

// The bytes of a PKWARE DCL imploded block (as the game's saves hold them) exploded to at most `size`
// bytes. Throws GameFileError, whose text follows the name of the file the bytes are from: "is
// damaged: a packed block cannot be unpacked", "is damaged (the reader stopped: ...)", and for
// `size` above the reader's limit (64 MiB) "is too large to unpack".
std::vector<std::uint8_t> ExplodeInReader(const std::vector<std::uint8_t>& compressed, std::size_t size);

// Ends the reader now, waiting for its end; the next request starts another.
void StopArchiveReader();

// The reader's process id, 0 when none runs now: for tests.
long ArchiveReaderProcessId();

}  // namespace kelvorn
