// kelvorn-archive-reader: reads files of the player's game archives, and explodes save bytes, for the
// editor and kelvorn-item, which start it with their end of a socket as descriptor 3
// (pictures/reader_protocol.h). It answers one request at a time until the socket closes.

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "pictures/reader_protocol.h"
#include "programs/kelvorn-archive-reader/reader_limits.h"
#include "programs/kelvorn-archive-reader/storm_requests.h"

namespace {

using namespace kelvorn::reader;

constexpr int Socket = 3;

// Reads exactly size bytes; the first read also takes a descriptor sent beside them, if any.
bool ReadExactly(std::uint8_t* into, std::size_t size, int* descriptor) {
  std::size_t done = 0;
  while (done < size) {
    iovec part{into + done, size - done};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (descriptor && done == 0) {
      message.msg_control = control;
      message.msg_controllen = sizeof control;
    }
    const ssize_t got = ::recvmsg(Socket, &message, MSG_CMSG_CLOEXEC);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    if (descriptor && done == 0) {
      for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS) {
          std::memcpy(descriptor, CMSG_DATA(header), sizeof(int));
        }
      }
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAll(const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t sent = ::send(Socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    done += static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

int main() {
  if (!ConfineThisProcess(Socket)) {
    std::perror("kelvorn-archive-reader: cannot set its limits");
    return 1;
  }
  std::set_new_handler([] { std::_Exit(ExitAtMemoryLimit); });
  for (;;) {
    std::uint8_t header[FrameHeaderSize];
    int archive = -1;
    if (!ReadExactly(header, sizeof header, &archive)) return 0;
    const FrameHeader frame = ReadFrameHeader(header);
    if (frame.length > MaxFileSize + 4) return 1;
    std::vector<std::uint8_t> payload(frame.length);
    if (!ReadExactly(payload.data(), payload.size(), nullptr)) return 0;
    std::vector<std::uint8_t> reply;
    if (frame.kind == static_cast<std::uint8_t>(RequestKind::File) && archive >= 0) {
      reply = AnswerFileRequest(archive, std::string(payload.begin(), payload.end()));
    } else if (frame.kind == static_cast<std::uint8_t>(RequestKind::Explode)) {
      reply = AnswerExplodeRequest(payload);
    } else {
      return 1;
    }
    if (archive >= 0) ::close(archive);
    if (!WriteAll(reply)) return 0;
  }
}
