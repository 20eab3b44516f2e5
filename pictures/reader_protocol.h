#pragma once
// What the editor and kelvorn-item say to the archive reader (programs/kelvorn-archive-reader), a
// process of our own that runs StormLib on the player's archives and on save bytes, so that a
// damaged or hostile file can crash, hang or exhaust only that process.
//
// Both sides write frames on one stream socket: a kind byte, a 32-bit little-endian length, and
// that many bytes. A file request carries the archive's open descriptor beside its first byte.
//   file request:    name of the file inside the archive           -> Bytes | NotInArchive | OpenFailed | ReadFailed |
//   TooLarge explode request: 32-bit size expected, then the imploded bytes -> Bytes | ExplodeFailed
// OpenFailed and ReadFailed carry StormLib's 32-bit error number, TooLarge the 64-bit size the archive
// claims, ExplodeFailed the 32-bit result of the explode. Replies carry no text: what the user reads
// is made on our side from the numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvorn::reader {

enum class RequestKind : std::uint8_t { File = 1, Explode = 2 };
enum class ReplyKind : std::uint8_t {
  Bytes = 1,
  NotInArchive = 2,
  OpenFailed = 3,
  ReadFailed = 4,
  TooLarge = 5,
  ExplodeFailed = 6,
};

inline constexpr std::size_t FrameHeaderSize = 5;

// The most that one file of an archive, or one exploded block, may hold for us to take it: far more
// than any file a picture or a save needs, far less than a damaged table may claim.
inline constexpr std::size_t MaxFileSize = 64u << 20;

// The memory the reader may use for a request, beyond what it holds at its start, and its exit
// status when a request needed more.
inline constexpr unsigned long long DataLimitBytes = 256ull << 20;
inline constexpr int ExitAtMemoryLimit = 70;

// The longest the reader may take over one request, in seconds, before it is killed.
inline constexpr int RequestSeconds = 2;

std::vector<std::uint8_t> Frame(std::uint8_t kind, const std::vector<std::uint8_t>& payload);
void PutWord32(std::vector<std::uint8_t>& bytes, std::uint32_t value);
std::uint32_t Word32At(const std::uint8_t* at);

struct FrameHeader {
  std::uint8_t kind = 0;
  std::uint32_t length = 0;
};
FrameHeader ReadFrameHeader(const std::uint8_t* bytes);

// A reply as the reader gave it. Only one of the fields is meaningful, by kind.
struct Reply {
  ReplyKind kind = ReplyKind::Bytes;
  std::vector<std::uint8_t> bytes;  // Bytes
  std::uint32_t error = 0;          // OpenFailed, ReadFailed, ExplodeFailed
  std::uint64_t claimedSize = 0;    // TooLarge
};

// Whether a reply's header is one the reader can give, with a payload of at most mostBytes for Bytes.
// The reader runs on hostile input: a header that fails says that the reader no longer works as it
// should.
bool IsPlausibleReplyHeader(const FrameHeader& header, std::size_t mostBytes);
// The reply of a plausible header and its payload; none when the payload does not fit its kind.
std::optional<Reply> DecodeReply(const FrameHeader& header, std::vector<std::uint8_t> payload);

}  // namespace kelvorn::reader
