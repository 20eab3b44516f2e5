#pragma once
// The settings that preload the fault library (fault_library.cpp) into save_program; a sanitized
// build is told that its runtime does not come first.

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::string> WithFaultLibrary(std::vector<std::string> settings) {
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  settings.push_back("LD_PRELOAD=" FAULT_LIBRARY);
  settings.push_back(std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":verify_asan_link_order=0");
  return settings;
}
