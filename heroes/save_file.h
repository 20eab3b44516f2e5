#pragma once
// A save's bytes from disk: the whole of a regular file, never a FIFO or device.

#include <string>

namespace kelvorn {

// Throws UserError with the file error text, and for a file larger than the program reads.
std::string ReadSaveBytes(const std::string& path);

}  // namespace kelvorn
