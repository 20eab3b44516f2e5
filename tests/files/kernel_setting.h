#pragma once
// Kernel settings under /proc/sys raised for one test and put back afterwards, where the test may
// set them. A test that needs such settings holds one lock on the machine for as long as it runs,
// so that two runs of the suite at once never put back each other's values under a running test.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_descriptor.h"

class RaisedKernelSettings {
 public:
  // Each setting is a path such as "/proc/sys/fs/protected_symlinks" and the least value wanted.
  explicit RaisedKernelSettings(const std::vector<std::pair<std::string, int>>& settings) {
    const std::string lockPath =
        (std::filesystem::temp_directory_path() / "kelvorn-test-kernel-settings.lock").string();
    lock_ = kelvorn::FileDescriptor(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock_.IsOpen() || ::flock(lock_.Get(), LOCK_EX) != 0) return;
    inForce_ = true;
    for (const auto& [setting, atLeast] : settings) {
      const std::optional<int> current = Read(setting);
      if (current && *current >= atLeast) continue;
      if (!current || !Write(setting, atLeast) || Read(setting) != atLeast) {
        inForce_ = false;
        return;
      }
      previous_.emplace_back(setting, *current);
    }
  }
  RaisedKernelSettings(const RaisedKernelSettings&) = delete;
  RaisedKernelSettings& operator=(const RaisedKernelSettings&) = delete;
  ~RaisedKernelSettings() {
    for (const auto& [setting, value] : previous_) Write(setting, value);
  }

  bool InForce() const { return inForce_; }

 private:
  static std::optional<int> Read(const std::string& setting) {
    std::ifstream in(setting);
    int value = 0;
    if (in >> value) return value;
    return std::nullopt;
  }
  static bool Write(const std::string& setting, int value) {
    std::ofstream out(setting);
    out << value << '\n';
    out.flush();
    return static_cast<bool>(out);
  }

  kelvorn::FileDescriptor lock_;
  std::vector<std::pair<std::string, int>> previous_;
  bool inForce_ = false;
};
