#pragma once
// The reader's answers, from StormLib: a file of an archive given by its descriptor, and the
// explode (PKWARE DCL decompression) of bytes given.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorn::reader {

// Reply frames (pictures/reader_protocol.h). Both end the process with ExitAtMemoryLimit when
// StormLib runs out of memory.
std::vector<std::uint8_t> AnswerFileRequest(int archive, const std::string& name);
std::vector<std::uint8_t> AnswerExplodeRequest(const std::vector<std::uint8_t>& request);

}  // namespace kelvorn::reader
