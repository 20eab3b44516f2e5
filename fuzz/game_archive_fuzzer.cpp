// What this program does itself with the bytes of a game archive, before and after the archive
// reader: the checks of the archive's structure, and the reader's replies. The first byte chooses:
// even, the rest is an archive, checked as a whole and for each file the pictures read; odd, the
// rest is a reply as the reader would send it. Either gives a result or a GameFileError that says
// what is wrong, and nothing else: no other exception, no read outside the bytes, no allocation
// beyond what the bytes can hold.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/file_descriptor.h"
#include "fuzz_check.h"
#include "pictures/archive_checks.h"
#include "pictures/picture_error.h"
#include "pictures/reader_protocol.h"

namespace {

bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

void CheckArchive(const std::uint8_t* data, std::size_t size) {
  const kelvorn::FileDescriptor archive(::memfd_create("archive", MFD_CLOEXEC));
  Require(archive.IsOpen(), "a memory file can be made");
  Require(size == 0 || ::write(archive.Get(), data, size) == static_cast<ssize_t>(size), "the bytes are written");
  try {
    kelvorn::CheckArchiveStructure(archive.Get(), size);
    for (const char* name :
         {"Data\\Inv\\Objcurs.CEL", "Data\\Inv\\Objcurs2.CEL", "Levels\\TownData\\Town.pal", "PlrGFX\\Infra.TRN"}) {
      kelvorn::CheckArchiveFileStructure(archive.Get(), size, name);
    }
  } catch (const kelvorn::GameFileError& error) {
    const std::string text = error.what();
    Require(StartsWith(text, "is damaged: ") || text == "is empty" || text == "is not an MPQ archive",
            "a refused archive is said to be damaged, empty or no archive");
  }
}

void CheckReply(const std::uint8_t* data, std::size_t size) {
  using namespace kelvorn::reader;
  if (size < FrameHeaderSize) return;
  const FrameHeader header = ReadFrameHeader(data);
  constexpr std::size_t mostBytes = 1000;
  if (!IsPlausibleReplyHeader(header, mostBytes)) return;
  Require(header.length <= mostBytes + 8, "a plausible reply is no longer than its limit");
  const std::size_t payload = std::min<std::size_t>(size - FrameHeaderSize, header.length);
  const std::optional<Reply> reply =
      DecodeReply(header, std::vector<std::uint8_t>(data + FrameHeaderSize, data + FrameHeaderSize + payload));
  if (!reply) return;
  Require(payload == header.length, "a reply is decoded only whole");
  Require(reply->kind != ReplyKind::Bytes || reply->bytes.size() <= mostBytes, "the bytes are within the limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  if (data[0] % 2 == 0) {
    CheckArchive(data + 1, size - 1);
  } else {
    CheckReply(data + 1, size - 1);
  }
  return 0;
}
