#include "programs/kelvorn-item/file_status.h"

#include <sys/stat.h>

namespace kelvorn::cli {

namespace {

std::optional<struct stat> StatusOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

}  // namespace

std::optional<std::uint64_t> FileSizeOf(const std::string& path) {
  const auto status = StatusOf(path);
  if (!status) return std::nullopt;
  return static_cast<std::uint64_t>(status->st_size);
}

bool SameFile(const std::string& a, const std::string& b) {
  const auto first = StatusOf(a);
  const auto second = StatusOf(b);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

}  // namespace kelvorn::cli
