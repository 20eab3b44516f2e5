/*
 * Packs and unpacks the frames exchanged with the archive reader, byte by byte, so that the host's
 * byte order plays no part. A reply's header goes through ReadFrameHeader and
 * IsPlausibleReplyHeader before its payload is received for DecodeReply, since the length is the
 * reader's own claim.
 */
#include "pictures/reader_protocol.h"

namespace kelvorn::reader {

// Lowest byte first: 0x01020304 is appended as 04 03 02 01.
void PutWord32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Word32At(const std::uint8_t* at) {
  // Widened before shifting, as a plain byte would become a signed int and 0x80 << 24 would not
  // fit it.
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::vector<std::uint8_t> Frame(std::uint8_t kind, const std::vector<std::uint8_t>& payload) {
  std::vector<std::uint8_t> frame{kind};
  frame.reserve(FrameHeaderSize + payload.size());
  PutWord32(frame, static_cast<std::uint32_t>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

// Reads FrameHeaderSize bytes unchecked, so the caller must have them all.
FrameHeader ReadFrameHeader(const std::uint8_t* bytes) { return {bytes[0], Word32At(bytes + 1)}; }

namespace {

// The payload size of each kind of reply but Bytes.
std::optional<std::uint32_t> FixedLength(std::uint8_t kind) {
  switch (static_cast<ReplyKind>(kind)) {
    case ReplyKind::NotInArchive: return 0;
    case ReplyKind::OpenFailed:
    case ReplyKind::ReadFailed:
    case ReplyKind::ExplodeFailed: return 4;
    case ReplyKind::TooLarge: return 8;
    // Bytes, whose length varies, and unknown kinds both end with no fixed length.
    case ReplyKind::Bytes: break;
  }
  return std::nullopt;
}

}  // namespace

bool IsPlausibleReplyHeader(const FrameHeader& header, std::size_t mostBytes) {
  if (header.kind == static_cast<std::uint8_t>(ReplyKind::Bytes)) return header.length <= mostBytes;
  const std::optional<std::uint32_t> length = FixedLength(header.kind);
  // Tests for presence first, as NotInArchive's valid length is 0 while an unknown kind has none.
  return length && *length == header.length;
}

std::optional<Reply> DecodeReply(const FrameHeader& header, std::vector<std::uint8_t> payload) {
  if (payload.size() != header.length) return std::nullopt;
  Reply reply;
  reply.kind = static_cast<ReplyKind>(header.kind);
  switch (reply.kind) {
    case ReplyKind::Bytes: reply.bytes = std::move(payload); return reply;
    case ReplyKind::NotInArchive:
      if (!payload.empty()) return std::nullopt;
      return reply;
    case ReplyKind::OpenFailed:
    case ReplyKind::ReadFailed:
    case ReplyKind::ExplodeFailed:
      if (payload.size() != 4) return std::nullopt;
      reply.error = Word32At(payload.data());
      return reply;
    case ReplyKind::TooLarge:
      if (payload.size() != 8) return std::nullopt;
      // Low word first: the words 0 and 1 give 4294967296.
      reply.claimedSize = Word32At(payload.data()) | static_cast<std::uint64_t>(Word32At(payload.data() + 4)) << 32;
      return reply;
  }
  return std::nullopt;
}

}  // namespace kelvorn::reader
