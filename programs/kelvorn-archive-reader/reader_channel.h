#pragma once
// How the reader hears its requests and answers them: on POSIX a socket at descriptor 3, the
// archive's descriptor sent beside a request; on Windows its standard input and output, a pipe, the
// archive's handle (made the reader's own by the program) in the eight bytes before each request.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvorn::reader {

// The descriptor the reader keeps beside the standard ones (POSIX).
constexpr int ChannelDescriptor = 3;

// Reads exactly size bytes; where `descriptor` is given, the archive sent with them (-1 for none).
bool ReadExactly(std::uint8_t* into, std::size_t size, int* descriptor);
bool WriteAll(const std::vector<std::uint8_t>& bytes);
void CloseArchive(int archive);

}  // namespace kelvorn::reader
