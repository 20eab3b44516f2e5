/*
 * Moves the bytes of requests and replies over the socket at ChannelDescriptor, and takes the
 * archive's descriptor that a sender passes beside them. Both loops go on after a partial transfer
 * or a signal, so a caller gets its whole buffer moved or false. A descriptor that ReadExactly
 * hands out is the caller's to give to CloseArchive.
 */
#include "programs/kelvorn-archive-reader/reader_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvorn::reader {

// Reads exactly size bytes; the first read also takes a descriptor sent beside them, if any.
bool ReadExactly(std::uint8_t* into, std::size_t size, int* descriptor) {
  std::size_t done = 0;
  while (done < size) {
    iovec part{into + done, size - done};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    // A descriptor arrives with the first bytes it was sent beside, so room for it is offered
    // until a read has succeeded, and not after. When none comes, *descriptor keeps the caller's
    // value.
    if (descriptor && done == 0) {
      message.msg_control = control;
      message.msg_controllen = sizeof control;
    }
    const ssize_t got = ::recvmsg(ChannelDescriptor, &message, MSG_CMSG_CLOEXEC);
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
    // MSG_NOSIGNAL makes a closed peer an error, and so false, where SIGPIPE would end the
    // process.
    const ssize_t sent = ::send(ChannelDescriptor, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    done += static_cast<std::size_t>(sent);
  }
  return true;
}

void CloseArchive(int archive) { ::close(archive); }

}  // namespace kelvorn::reader
