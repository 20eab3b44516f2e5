// kelvorn-archive-reader: reads files of the player's game archives, and explodes save bytes, for the
// editor and kelvorn-item, which start it with their end of a channel (reader_channel.h)
// (pictures/reader_protocol.h). It answers one request at a time until the channel closes.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "pictures/reader_protocol.h"
#include "programs/kelvorn-archive-reader/leak_check.h"
#include "programs/kelvorn-archive-reader/reader_channel.h"
#include "programs/kelvorn-archive-reader/reader_limits.h"
#include "programs/kelvorn-archive-reader/storm_requests.h"

using namespace kelvorn::reader;

int main() {
  CheckLeaksBeforeConfinement();
  if (!ConfineThisProcess(ChannelDescriptor)) {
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
    if (archive >= 0) CloseArchive(archive);
    if (!WriteAll(reply)) return 0;
  }
}
