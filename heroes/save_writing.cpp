#include "heroes/save_writing.h"

#include <cstdio>
#include <ctime>

#include "files/whole_file_write.h"
#include "heroes/save_file.h"
#include "heroes/save_refusals.h"

namespace kelvorn {

namespace {

constexpr int mostCopiesASecond = 99;

// NAME.kelvorn-YYYYMMDD-HHMMSS for a save written at `time`, in local time.
std::string KeptCopyPath(const std::string& path, std::time_t time) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &time);
#else
  ::localtime_r(&time, &local);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path + ".kelvorn-" + stamp;
}

}  // namespace

std::string ReplaceSave(const std::string& path, const std::string& read, const std::string& bytes) {
  if (ReadSaveBytes(path) != read) throw SaveChanged();
  const std::string stamped = KeptCopyPath(path, std::time(nullptr));
  // A second save within the same second keeps its copy under the next free number.
  std::string copy = stamped;
  for (int number = 2; !WriteNewFile(copy, read); ++number) {
    if (number > mostCopiesASecond) throw KeptCopyThere(stamped);
    copy = stamped + "-" + std::to_string(number);
  }
  try {
    WriteWholeFile(path, bytes);
  } catch (...) {
    std::remove(copy.c_str());
    throw;
  }
  return copy;
}

}  // namespace kelvorn
