#include "files/file_stamp.h"

#include "files/windows/win32.h"

namespace kelvorn {

namespace {

constexpr std::uint64_t stepsPerSecond = 10'000'000;

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
  std::wstring full;
  if (FullPath(path, full) != 0) return std::nullopt;
  // Opened to read its facts alone, so that neither sharing nor the file's own rights stand in the way.
  const Handle file(CreateFileW(full.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  HandleFacts facts;
  if (!file.IsOpen() || FactsOf(file.Get(), facts) != 0) return std::nullopt;
  // The time the file's facts last changed, which a program that puts the time of writing back
  // cannot put back.
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &basic, sizeof basic)) return std::nullopt;
  const auto changed = static_cast<std::uint64_t>(basic.ChangeTime.QuadPart);
  return FileStamp{facts.volume,
                   facts.index,
                   facts.size,
                   static_cast<long long>(facts.written / stepsPerSecond),
                   static_cast<long>(facts.written % stepsPerSecond * 100),
                   static_cast<long long>(changed / stepsPerSecond),
                   static_cast<long>(changed % stepsPerSecond * 100)};
}

}  // namespace kelvorn
