#include "files/whole_file_write.h"

#include <cerrno>

#include "files/file_errors.h"
#include "files/regular_file.h"
#include "files/state_folder.h"
#include "files/windows/file_seen_check.h"
#include "files/windows/save_files.h"

namespace kelvorn {

namespace {

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The attributes a file's user sets, which the new file that replaces it takes (a read-only file is
// refused before).
constexpr DWORD userAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

struct Place {
  std::wstring folder;
  std::wstring name;
};

Place PlaceOf(const std::wstring& full) {
  const std::size_t separator = full.find_last_of(L"\\/");
  return {full.substr(0, separator), full.substr(separator + 1)};
}

// The path the file of an open handle has, after symbolic links; `fallback` when it cannot be told.
std::wstring FinalPath(HANDLE file, const std::wstring& fallback) {
  const DWORD size = GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (size == 0) return fallback;
  std::wstring path(size, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, path.data(), size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length == 0 || length >= size) return fallback;
  path.resize(length);
  return path;
}

bool GiveAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

// The new bytes in a hidden file beside the target, on disk and given `attributes`, in `made`; 0 or
// the errno, with nothing left.
int FillNewFile(const Place& place, std::string_view bytes, DWORD attributes, SaveFile& made) {
  if (const int error = MakeSaveFile(place.folder, SaveFilePrefix(place.name, SaveFileKind::NewBytes), made)) {
    return error;
  }
  int error = WriteWhole(made.handle.Get(), bytes);
  if (error == 0 && !GiveAttributes(made.handle.Get(), attributes)) error = LastErrno();
  if (error == 0 && !made.handle.Close()) error = LastErrno();
  if (error != 0) {
    made.handle.Close();
    DeleteFileW(made.path.c_str());
  }
  return error;
}

// False, with nothing written, when a file has the name by now.
bool SaveNew(const std::wstring& full, std::string_view bytes, const std::string& shownPath) {
  const Place place = PlaceOf(full);
  SaveFile made;
  if (const int error = FillNewFile(place, bytes, 0, made)) throw FileError(error, shownPath);
  if (!MoveFileExW(made.path.c_str(), full.c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    DeleteFileW(made.path.c_str());
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    throw FileError(ErrnoOf(error), shownPath);
  }
  RemoveLeftovers(place.folder, SaveFilePrefix(place.name, SaveFileKind::NewBytes));
  return true;
}

// The errors with which ReplaceFileW leaves both files under their own names, the target as it was,
// and the folder or the file takes no replacing.
bool RefusesReplacing(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_SHARING_VIOLATION ||
         error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_PARAMETER;
}

// Replaces the file by a new one beside it, which ReplaceFileW gives the old one's access list,
// owner, streams and attributes. False, with the target as it was, where its folder takes no new
// file or no replacing.
bool ReplaceByNewFile(const std::wstring& target, const Place& place, DWORD attributes, std::string_view bytes,
                      const FileSeen* seen, const std::string& shownPath) {
  SaveFile made;
  if (const int error = FillNewFile(place, bytes, attributes, made)) {
    if (error == EACCES) return false;
    throw FileError(error, shownPath);
  }
  if (seen != nullptr) {
    // Looked at again just before the file is replaced, while the new one waits.
    const Handle now(
        CreateFileW(target.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    try {
      if (!now.IsOpen()) throw GoneSinceReadError();
      RequireAsSeen(now.Get(), *seen);
    } catch (const UserError&) {
      DeleteFileW(made.path.c_str());
      throw;
    }
  }
  if (!ReplaceFileW(target.c_str(), made.path.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    const DWORD error = GetLastError();
    // The old file is gone and the new one still has its own name: it takes the file's name now,
    // or stays for the user.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
      if (MoveFileExW(made.path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
      throw NewContentsKeptError(FileError(LastErrno(), shownPath), ShownPath(made.path));
    }
    DeleteFileW(made.path.c_str());
    if (RefusesReplacing(error)) return false;
    throw FileError(ErrnoOf(error), shownPath);
  }
  return true;
}

// A copy of the old bytes, beside the file where its folder takes one, else in the state folder.
int KeepOldBytes(const Place& place, const HandleFacts& facts, std::string_view old, SaveFile& copy) {
  int error = MakeSaveFile(place.folder, SaveFilePrefix(place.name, SaveFileKind::OldBytes), copy);
  if (error != 0) {
    const StateFolder state = OpenStateFolder(true);
    const std::wstring tag = place.name + L"-" + std::to_wstring(facts.volume) + L"-" + std::to_wstring(facts.index);
    if (!state.refusal.empty() ||
        MakeSaveFile(WideText(state.path), SaveFilePrefix(tag, SaveFileKind::OldBytes), copy) != 0) {
      return error;
    }
  }
  if ((error = WriteWhole(copy.handle.Get(), old)) != 0) {
    copy.handle.Close();
    DeleteFileW(copy.path.c_str());
  }
  return error;
}

// Writes the new bytes into the file itself, its old ones kept on disk until the new ones are and
// put back if the write fails.
void RewriteInPlace(const std::wstring& target, const Place& place, const HandleFacts& facts, std::string_view bytes,
                    const FileSeen* seen, const std::string& shownPath) {
  const Handle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) throw FileError(LastErrno(), shownPath);
  if (seen != nullptr) RequireAsSeen(file.Get(), *seen);
  // Its size now, which another program may have changed since it was looked at.
  HandleFacts now;
  if (const int error = FactsOf(file.Get(), now)) throw FileError(error, shownPath);
  if (now.size > LargestFileRead) throw FileTooLargeError();
  std::string old;
  if (const int error = ReadStart(file.Get(), now.size, old)) throw FileError(error, shownPath);
  SaveFile copy;
  if (const int error = KeepOldBytes(place, facts, old, copy)) throw FileError(error, shownPath);
  if (const int error = WriteWhole(file.Get(), bytes)) {
    const UserError reason = FileError(error, shownPath);
    if (WriteWhole(file.Get(), old) != 0) throw OldContentsKeptError(reason, ShownPath(copy.path));
    copy.handle.Close();
    if (!DeleteFileW(copy.path.c_str())) throw NotRemovedError(reason, ShownPath(copy.path));
    throw reason;
  }
  copy.handle.Close();
  if (!DeleteFileW(copy.path.c_str())) throw SavedButNotRemovedError(ShownPath(copy.path));
}

// False when the file is gone by now, for a new one to take its name; one that was read (`seen`) and
// is gone is not made again.
bool SaveOverExisting(const std::wstring& full, std::string_view bytes, const FileSeen* seen,
                      const std::string& shownPath) {
  Handle old(CreateFileW(full.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!old.IsOpen()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND && seen != nullptr) throw GoneSinceReadError();
    if (error == ERROR_FILE_NOT_FOUND) return false;
    throw FileError(ErrnoOf(error), shownPath);
  }
  if (seen != nullptr) RequireAsSeen(old.Get(), *seen);
  HandleFacts facts;
  if (GetFileType(old.Get()) != FILE_TYPE_DISK) throw FileError(EACCES, shownPath);
  if (const int error = FactsOf(old.Get(), facts)) throw FileError(error, shownPath);
  if (facts.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) throw FileError(EACCES, shownPath);
  if (facts.size > LargestFileRead) throw FileTooLargeError();
  // A symbolic link stays, and the file it leads to is written.
  const std::wstring target = FinalPath(old.Get(), full);
  old.Close();
  const Place place = PlaceOf(target);
  // Every name of a file with hard links must show the new bytes.
  if (facts.links > 1 || !ReplaceByNewFile(target, place, facts.attributes & userAttributes, bytes, seen, shownPath)) {
    RewriteInPlace(target, place, facts, bytes, seen, shownPath);
  }
  RemoveLeftovers(place.folder, SaveFilePrefix(place.name, SaveFileKind::NewBytes));
  RemoveLeftovers(place.folder, SaveFilePrefix(place.name, SaveFileKind::OldBytes));
  return true;
}

std::wstring FullPathOrThrow(const std::string& path) {
  std::wstring full;
  if (const int error = FullPath(path, full)) throw FileError(error, path);
  return full;
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes, const FileSeen* seen) {
  const std::wstring full = FullPathOrThrow(path);
  // A file made or removed by another program meanwhile is met on the next round.
  for (int round = 0; round < 3; ++round) {
    if (SaveOverExisting(full, bytes, seen, path) || SaveNew(full, bytes, path)) return;
  }
  throw FileError(EACCES, path);
}

bool WriteNewFile(const std::string& path, std::string_view bytes) {
  return SaveNew(FullPathOrThrow(path), bytes, path);
}

}  // namespace kelvorn
