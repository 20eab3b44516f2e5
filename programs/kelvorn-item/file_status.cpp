#include "programs/kelvorn-item/file_status.h"

#include "files/file_stamp.h"

namespace kelvorn::cli {

std::optional<std::uint64_t> FileSizeOf(const std::string& path) {
  const auto stamp = StampOf(path);
  if (!stamp) return std::nullopt;
  return stamp->size;
}

// By the file stamp, which tells files apart on Windows too, whose inode numbers are all 0.
bool SameFile(const std::string& a, const std::string& b) {
  const auto first = StampOf(a);
  const auto second = StampOf(b);
  return first && second && first->device == second->device && first->inode == second->inode;
}

}  // namespace kelvorn::cli
