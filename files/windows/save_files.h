#pragma once
// The files a save makes for its own use, and how a later save removes those of a save that died.
// Each is named after the file saved (".NAME.kelvorn-" and six letters or digits for the new bytes,
// ".NAME.kelvorn-old-" for the old bytes of a file rewritten in place) and made hidden. A save holds
// each of its files open without letting others remove it, so a file of such a name that can be
// removed is a leftover.

#include <string>
#include <string_view>

#include "files/windows/win32.h"

namespace kelvorn {

enum class SaveFileKind { NewBytes, OldBytes };

struct SaveFile {
  Handle handle;
  std::wstring path;
};

// The start of the names of `kind` for the file `name`.
std::wstring SaveFilePrefix(const std::wstring& name, SaveFileKind kind);

// Makes a new file `folder\prefix` and six random letters or digits, open for reading, writing and
// removal by this save alone, in `made`; 0 or the errno.
int MakeSaveFile(const std::wstring& folder, const std::wstring& prefix, SaveFile& made);

// Removes the files of `folder` named by `prefix` and six letters or digits that no save holds.
void RemoveLeftovers(const std::wstring& folder, const std::wstring& prefix);

// Writes all of `bytes` at the start of the file, which then ends there, and waits for the disk; 0
// or the errno.
int WriteWhole(HANDLE file, std::string_view bytes);
// Reads the first `count` bytes of the file into `bytes`; 0 or the errno.
int ReadStart(HANDLE file, std::uint64_t count, std::string& bytes);

}  // namespace kelvorn
