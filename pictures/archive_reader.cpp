/*
 * Has a separate process read and unpack game files, and turns its replies into bytes or a
 * GameFileError. ReadArchiveFile and ExplodeInReader each frame a request and pass it to the one
 * shared Reader, whose Ask starts the process when needed, sends, receives and decodes. The
 * process is kept for the next request after a well-formed reply, even one that reports a failure;
 * a broken, late or senseless exchange ends it. A mutex lets one request run at a time.
 */
#include "pictures/archive_reader.h"

#include <StormLib.h>

#include <memory>
#include <mutex>

#include "pictures/picture_error.h"
#include "pictures/reader_process.h"
#include "pictures/reader_protocol.h"

namespace kelvorn {

namespace {

using namespace reader;

std::string ErrorNumberText(std::uint32_t error) { return "(error " + std::to_string(error) + ")"; }

// StormLib's word for the archive, from the reader: the numbers of StormPort.h.
GameFileError OpenError(std::uint32_t error) {
  switch (error) {
    case ERROR_BAD_FORMAT:
    case ERROR_AVI_FILE:
    case ERROR_FILE_CORRUPT:
    case ERROR_HANDLE_EOF:
    case ERROR_FILE_INCOMPLETE:
    case ERROR_CAN_NOT_COMPLETE:
      // The checks before the reader found an archive's header: StormLib's refusal is damage.
      return GameFileError("is damaged or incomplete");
    default: return GameFileError("cannot be read " + ErrorNumberText(error));
  }
}

// The archive was opened by now, so the text names the file within it. Errors that mean bad data
// are called damage; others keep their number.
GameFileError ReadError(std::uint32_t error, const std::string& name) {
  switch (error) {
    case ERROR_FILE_CORRUPT:
    case ERROR_HANDLE_EOF:
    case ERROR_CHECKSUM_ERROR:
    case ERROR_FILE_INCOMPLETE:
    case ERROR_CAN_NOT_COMPLETE:
    case ERROR_BAD_FORMAT: return GameFileError("is damaged: " + name + " cannot be read from it");
    default: return GameFileError("cannot be read: " + name + " gives " + ErrorNumberText(error));
  }
}

GameFileError Stopped(const std::string& how) { return GameFileError("is damaged (the reader stopped: " + how + ")"); }

class Reader {
 public:
  // One request and its reply. Throws GameFileError when the reader cannot be started or stops.
  Reply Ask(const std::vector<std::uint8_t>& request, int descriptor, std::size_t mostBytes) {
    // Held until the reply is complete, so that two threads cannot mix their frames. Id and Stop
    // wait for a running request as well.
    const std::lock_guard<std::mutex> hold(mutex_);
    // A process that ended since the last request is dropped here and replaced, so its end does
    // not fail this request.
    if (process_ && !process_->Running()) process_.reset();
    if (!process_) process_ = std::make_unique<ReaderProcess>();
    // One deadline covers the sending and both receives together; starting the process comes
    // before it and does not count.
    const ReaderDeadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(RequestSeconds);
    std::uint8_t header[FrameHeaderSize];
    if (!process_->Send(request, descriptor, deadline) || !process_->Receive(header, sizeof header, deadline)) {
      throw End(deadline);
    }
    const FrameHeader frame = ReadFrameHeader(header);
    // The length is judged before it is used to allocate the payload.
    if (!IsPlausibleReplyHeader(frame, mostBytes)) throw End(deadline, "its reply made no sense");
    std::vector<std::uint8_t> payload(frame.length);
    if (!process_->Receive(payload.data(), payload.size(), deadline)) throw End(deadline);
    std::optional<Reply> reply = DecodeReply(frame, std::move(payload));
    if (!reply) throw End(deadline, "its reply made no sense");
    return std::move(*reply);
  }

  long Id() {
    const std::lock_guard<std::mutex> hold(mutex_);
    // 0 means that no process is held.
    return process_ ? process_->Id() : 0;
  }

  void Stop() {
    const std::lock_guard<std::mutex> hold(mutex_);
    process_.reset();
  }

 private:
  // Stops the reader after a request that went wrong, and says why.
  GameFileError End(ReaderDeadline deadline, const std::string& fault = "") {
    // Taken before the process is stopped, so that time spent stopping it does not count as
    // lateness. Ask calls this with the mutex held, so it must not lock again.
    const bool late = std::chrono::steady_clock::now() >= deadline;
    std::string how = process_->Stop(!late && fault.empty());
    process_.reset();
    if (!fault.empty()) how = fault;
    // Set last, so lateness outranks both a senseless reply and what Stop reported.
    if (late) how = "it took longer than " + std::to_string(RequestSeconds) + " seconds";
    return Stopped(how);
  }

  std::mutex mutex_;
  std::unique_ptr<ReaderProcess> process_;
};

// Never destroyed: a request may still run on another thread as the program ends, and the reader
// ends with the program anyway.
Reader& TheReader() {
  static Reader* const reader = new Reader;
  return *reader;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadArchiveFile(int archive, const std::string& name) {
  Reply reply = TheReader().Ask(
      Frame(static_cast<std::uint8_t>(RequestKind::File), std::vector<std::uint8_t>(name.begin(), name.end())), archive,
      MaxFileSize);
  switch (reply.kind) {
    case ReplyKind::Bytes: return std::move(reply.bytes);
    // A name the archive does not hold is an ordinary answer, not an error.
    case ReplyKind::NotInArchive: return std::nullopt;
    case ReplyKind::OpenFailed: throw OpenError(reply.error);
    case ReplyKind::TooLarge:
      throw GameFileError("is damaged: it says that " + name + " holds " + std::to_string(reply.claimedSize) +
                          " bytes");
    // Both leave the switch for the error below, which carries the reader's number.
    case ReplyKind::ReadFailed:
    case ReplyKind::ExplodeFailed: break;
  }
  throw ReadError(reply.error, name);
}

std::vector<std::uint8_t> ExplodeInReader(const std::vector<std::uint8_t>& compressed, std::size_t size) {
  // Refused before anything is sent, so the limit given to Ask below is never above MaxFileSize.
  if (size > MaxFileSize) throw GameFileError("is too large to unpack");
  std::vector<std::uint8_t> payload;
  payload.reserve(4 + compressed.size());
  // The payload is the unpacked size in one word, then the packed bytes; the 4 in the reserve is
  // that word.
  PutWord32(payload, static_cast<std::uint32_t>(size));
  payload.insert(payload.end(), compressed.begin(), compressed.end());
  // No archive goes with this request, hence -1 for the descriptor, and the expected size serves
  // as the reply's limit.
  Reply reply = TheReader().Ask(Frame(static_cast<std::uint8_t>(RequestKind::Explode), payload), -1, size);
  if (reply.kind != ReplyKind::Bytes) throw GameFileError("is damaged: a packed block cannot be unpacked");
  return std::move(reply.bytes);
}

// This is not final: the next request starts a new process.
void StopArchiveReader() { TheReader().Stop(); }

long ArchiveReaderProcessId() { return TheReader().Id(); }

}  // namespace kelvorn
