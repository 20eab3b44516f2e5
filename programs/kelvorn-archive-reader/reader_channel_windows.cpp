/*
 * Carries requests and replies over the process's standard input and output. When ReadExactly is
 * asked for a descriptor it first takes eight bytes with a handle's value and then the data, so a
 * caller must ask just where the sender puts those bytes. The descriptor it opens is released by
 * CloseArchive.
 */
#include "programs/kelvorn-archive-reader/reader_channel.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <unistd.h>

namespace kelvorn::reader {

namespace {

bool ReadAll(std::uint8_t* into, std::size_t size) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::size_t done = 0;
  while (done < size) {
    DWORD got = 0;
    if (!ReadFile(input, into + done, static_cast<DWORD>(size - done), &got, nullptr) || got == 0) return false;
    done += got;
  }
  return true;
}

}  // namespace

bool ReadExactly(std::uint8_t* into, std::size_t size, int* descriptor) {
  if (descriptor != nullptr) {
    std::uint8_t given[8];
    if (!ReadAll(given, sizeof given)) return false;
    std::uint64_t value = 0;
    // The least significant byte comes first: 0x34, 0x12 and six zeros give 0x1234. A value of 0
    // means no archive, and *descriptor becomes -1.
    for (int i = 7; i >= 0; --i) value = value << 8 | given[i];
    *descriptor = value == 0 ? -1 : ::_open_osfhandle(static_cast<intptr_t>(value), _O_RDONLY | _O_BINARY);
  }
  return ReadAll(into, size);
}

bool WriteAll(const std::vector<std::uint8_t>& bytes) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD put = 0;
    if (!WriteFile(output, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &put, nullptr) || put == 0) {
      return false;
    }
    done += put;
  }
  return true;
}

// This closes the handle too, which _open_osfhandle made the descriptor's own.
void CloseArchive(int archive) { ::close(archive); }

}  // namespace kelvorn::reader
