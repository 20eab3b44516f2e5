#pragma once
// Running out of memory on purpose: a child process sets its limit on data a little above what it
// uses already, so that reading or splitting a large file fails to allocate.

#include <cstdint>
#include <fstream>
#include <string>

// How much of this process's address space is data now, or 0 when /proc cannot tell.
inline std::uint64_t DataSize() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmData:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
  }
  return 0;
}

// The sanitizer's allocator ends the process instead of failing an allocation.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool allocationsEndTheProcess = true;
#elif defined(__has_feature)
constexpr bool allocationsEndTheProcess = __has_feature(address_sanitizer);
#else
constexpr bool allocationsEndTheProcess = false;
#endif
