// The archive reader as its callers see it: explode round trips and refusals, its limits, and a
// reader that went away replaced without a word.

#include "pictures/archive_reader.h"

#include <StormLib.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "pictures/picture_error.h"

namespace {

using namespace kelvorn;
using Bytes = std::vector<std::uint8_t>;

Bytes Implode(const Bytes& plain) {
  Bytes packed(plain.size() * 2 + 64);
  int size = static_cast<int>(packed.size());
  EXPECT_TRUE(
      SCompImplode(packed.data(), &size, const_cast<std::uint8_t*>(plain.data()), static_cast<int>(plain.size())));
  packed.resize(static_cast<std::size_t>(size));
  return packed;
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const GameFileError& error) {
    return error.what();
  }
  return "(no error)";
}

// A line of /proc/PID/status or /proc/PID/limits that starts with `key`, or "" when none does.
std::string ProcessLine(long id, const char* file, const std::string& key) {
  std::ifstream lines("/proc/" + std::to_string(id) + "/" + file);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  }
  return "";
}

TEST(ArchiveReader, ExplodesWhatImplodeMade) {
  // Blocks that implode makes smaller, as the saves store them (a block no smaller is stored as it is).
  std::mt19937 random(29);
  Bytes letters(70000);
  for (auto& byte : letters) byte = static_cast<std::uint8_t>('a' + random() % 4);
  Bytes steps(400);
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = static_cast<std::uint8_t>(i / 16);
  for (const Bytes& plain : {steps, Bytes(5000, 0x41), letters}) {
    EXPECT_EQ(ExplodeInReader(Implode(plain), plain.size()), plain) << plain.size();
  }
}

TEST(ArchiveReader, RefusesWhatCannotBeExploded) {
  const Bytes packed = Implode(Bytes(5000, 0x41));
  const struct {
    const char* what;
    Bytes compressed;
    std::size_t size;
    std::string error;
  } cases[] = {
      {"no bytes", {}, 100, "is damaged: a packed block cannot be unpacked"},
      {"not imploded", Bytes(100, 0xFF), 200, "is damaged: a packed block cannot be unpacked"},
      {"more than the reader takes", packed, (64u << 20) + 1, "is too large to unpack"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { ExplodeInReader(c.compressed, c.size); }), c.error) << c.what;
  }
}

TEST(ArchiveReader, RunsUnderItsLimits) {
  // A descriptor this process leaves open to its children by mistake is not the reader's.
  StopArchiveReader();
  const int leftOpen = ::open("/dev/null", O_RDONLY);
  ExplodeInReader(Implode(Bytes(3000, 0x5A)), 3000);
  ::close(leftOpen);
  const long reader = ArchiveReaderProcessId();
  ASSERT_NE(reader, 0);
  std::vector<std::string> descriptors;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(reader) + "/fd")) {
    descriptors.push_back(entry.path().filename());
  }
  std::sort(descriptors.begin(), descriptors.end());
  EXPECT_EQ(descriptors, (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(ProcessLine(reader, "status", "NoNewPrivs:\t"), "1");
  // Where the kernel has seccomp, the reader is under a filter (2).
  const std::string seccomp = ProcessLine(reader, "status", "Seccomp:\t");
  if (!seccomp.empty()) {
    EXPECT_EQ(seccomp, "2");
  }
  const std::string dataLimit = ProcessLine(reader, "limits", "Max data size");
  const unsigned long long limit = std::stoull(dataLimit.substr(dataLimit.find_first_not_of(' ')));
  const unsigned long long held = std::stoull(ProcessLine(reader, "status", "VmData:")) * 1024;
  EXPECT_GT(limit, held);
  EXPECT_LE(limit - held, 256ull << 20);
}

TEST(ArchiveReader, OneThatWentAwayIsStartedAgainWithoutAWord) {
  const Bytes plain(3000, 0x5A);
  EXPECT_EQ(ExplodeInReader(Implode(plain), plain.size()), plain);
  const long first = ArchiveReaderProcessId();
  ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
  while (ProcessLine(first, "status", "State:\t").rfind("Z", 0) != 0) std::this_thread::yield();
  EXPECT_EQ(ExplodeInReader(Implode(plain), plain.size()), plain);
  EXPECT_NE(ArchiveReaderProcessId(), first);
}

}  // namespace
