#pragma once
// Standard output in large blocks, so that a command over 100,000 files makes few system calls and
// holds no more than one block.

#include <string>
#include <string_view>

namespace kelvorn::cli {

class Output {
 public:
  Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Output& operator<<(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= blockSize) Flush();
    return *this;
  }
  Output& operator<<(char c) {
    buffer_.push_back(c);
    return *this;
  }
  // Writes what is held; false once any write has failed.
  bool Flush();
  // The errno of the write that failed.
  int ErrorNumber() const { return errorNumber_; }

 private:
  static constexpr std::size_t blockSize = 1 << 16;
  std::string buffer_;
  bool failed_ = false;
  int errorNumber_ = 0;
};

}  // namespace kelvorn::cli
