#pragma once
// The archive reader as a process: started, spoken to over its socket within a deadline, and
// stopped. The one place that knows how a process is made and ended on this system.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvorn {

using ReaderDeadline = std::chrono::steady_clock::time_point;

class ReaderProcess {
 public:
  // Starts the reader: the one installed with the running program (../libexec/kelvorn from its
  // folder), or the one of the build tree when the program runs from there. Throws GameFileError, whose text follows an
  // archive's name, when it cannot be started.
  ReaderProcess();
  ~ReaderProcess();  // stops it, as its socket closes
  ReaderProcess(const ReaderProcess&) = delete;
  ReaderProcess& operator=(const ReaderProcess&) = delete;

  // Sends all of bytes, with the open file `descriptor` beside the first when it is not -1; and
  // receives exactly size bytes. False when the reader went away or the deadline passed first.
  bool Send(const std::vector<std::uint8_t>& bytes, int descriptor, ReaderDeadline deadline);
  bool Receive(std::uint8_t* into, std::size_t size, ReaderDeadline deadline);

  // Ends it and says how it ended, for "the reader stopped: ...": "Segmentation fault", "it reached
  // its memory limit of 256 MB", "it ended with status 1". A reader that ends by itself (it closed
  // its socket, or is about to on seeing ours close) is given a moment for it; any other is killed.
  std::string Stop(bool endsByItself);

  // Whether it still runs: one that ended between requests (killed from outside, say) is no
  // answer to the next.
  bool Running() const;

  long Id() const { return id_; }

 private:
  long id_ = 0;
#ifdef _WIN32
  // The handles of the pipe to it, of the process and of the job that limits it.
  void* channel_ = nullptr;
  void* process_ = nullptr;
  void* job_ = nullptr;
#else
  int socket_ = -1;
#endif
};

}  // namespace kelvorn
