/*
 * Makes, fills, reads and clears away the hidden files that a save works with. MakeSaveFile adds
 * random characters to a prefix from SaveFilePrefix, and RemoveLeftovers later finds files by that
 * same shape, so the prefix, the alphabet and the random length must stay in step between them.
 * The functions that return an int give 0 or an errno.
 */
#include "files/windows/save_files.h"

#include <cerrno>
#include <random>

namespace kelvorn {

namespace {

constexpr wchar_t alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t randomLength = 6;
constexpr int attempts = 100;

std::wstring RandomName(const std::wstring& prefix) {
  static std::mt19937 random{std::random_device{}()};
  // The array's size counts its closing null: 63 less 2 makes 61 the last index, and both bounds
  // are included.
  std::uniform_int_distribution<std::size_t> letter(0, std::size(alphabet) - 2);
  std::wstring name = prefix;
  for (std::size_t i = 0; i < randomLength; ++i) name += alphabet[letter(random)];
  return name;
}

// The exact length and alphabet keep the kinds apart: the prefix ".a.kelvorn-" also starts
// ".a.kelvorn-old-Ab12Cd", but ten characters follow it there, not six.
bool IsLeftoverName(const std::wstring& name, const std::wstring& prefix) {
  return name.size() == prefix.size() + randomLength && name.compare(0, prefix.size(), prefix) == 0 &&
         name.find_first_not_of(alphabet, prefix.size()) == std::wstring::npos;
}

}  // namespace

std::wstring SaveFilePrefix(const std::wstring& name, SaveFileKind kind) {
  return L"." + name + (kind == SaveFileKind::NewBytes ? L".kelvorn-" : L".kelvorn-old-");
}

int MakeSaveFile(const std::wstring& folder, const std::wstring& prefix, SaveFile& made) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const std::wstring path = folder + L"\\" + RandomName(prefix);
    // CREATE_NEW tests for the name and takes it in one step, so a file already there is never
    // opened or emptied.
    Handle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!file.IsOpen()) {
      const DWORD error = GetLastError();
      // Only a taken name is worth another try; any other error would most likely meet the next
      // name too. `made` is untouched unless a file was made.
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return ErrnoOf(error);
    }
    made.handle = std::move(file);
    made.path = path;
    return 0;
  }
  return EEXIST;
}

void RemoveLeftovers(const std::wstring& folder, const std::wstring& prefix) {
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = folder + L"\\" + prefix + L"*";
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // One that a running save holds cannot be removed, and stays.
    if (IsLeftoverName(found.cFileName, prefix)) DeleteFileW((folder + L"\\" + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

int WriteWhole(HANDLE file, std::string_view bytes) {
  const Transfer written = WriteHandleAt(file, bytes.data(), bytes.size(), 0);
  if (written.error != 0) return written.error;
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(bytes.size());
  // SetEndOfFile cuts at the file pointer, so the pointer is moved first: 4 bytes written over 10
  // leave a file of 4. The flush comes last, to cover the new length as well.
  if (!SetFilePointerEx(file, end, nullptr, FILE_BEGIN) || !SetEndOfFile(file) || !FlushFileBuffers(file)) {
    return LastErrno();
  }
  return 0;
}

int ReadStart(HANDLE file, std::uint64_t count, std::string& bytes) {
  bytes.assign(static_cast<std::size_t>(count), '\0');
  const Transfer read = ReadHandleAt(file, bytes.data(), bytes.size(), 0);
  // A file shorter than `count` is no error: the result is just shorter, and the caller sees that
  // by its size.
  bytes.resize(read.done);
  return read.error;
}

}  // namespace kelvorn
