#pragma once
// Files that a save makes in the target's folder: the new file that replaces the target, and the
// hidden copy of the old bytes kept while a file is rewritten in place.

#include <functional>
#include <string>
#include <string_view>

#include "files/file_descriptor.h"

namespace kelvorn {

// A hidden name in a folder, removed again unless kept.
class HiddenName {
 public:
  HiddenName() = default;
  HiddenName(const HiddenName&) = delete;
  HiddenName& operator=(const HiddenName&) = delete;
  ~HiddenName();

  // Takes the name `prefix` + six random characters for a file made by `make(name)`, which returns
  // 0 or an errno; a name that is taken already is replaced by another. Returns 0 or the errno.
  int Take(int folder, std::string_view prefix, const std::function<int(const std::string&)>& make);
  bool Empty() const { return name_.empty(); }
  // Removes the file of this name now.
  void Remove();
  const std::string& Get() const { return name_; }
  // The file stays: it has been renamed, or it holds bytes the user may still need.
  void Keep() { name_.clear(); }

 private:
  int folder_ = -1;
  std::string name_;
};

// A file of a fresh hidden name, open for reading and writing by its owner only; -1 with errno when
// it cannot be made.
FileDescriptor CreateHiddenFile(int folder, std::string_view prefix, HiddenName& name);

// The complete file that takes the target's place at the end of a save. Unnamed where the file system
// allows (O_TMPFILE), so that a save that dies half-way leaves nothing behind; named (a hidden file
// beside the target, removed again when the save fails) where it does not.
class NewFileBeside {
 public:
  enum class Kind { Unnamed, Named };
  NewFileBeside(int folder, Kind kind);

  // 0, or why the file could not be made.
  int Error() const { return error_; }
  int Descriptor() const { return file_.Get(); }
  // Gives an unnamed file a hidden name (a named one has it already), then closes it; 0 or the errno.
  int NameAndClose();
  // Renames the file over `name` in the folder; 0 or the errno.
  int Replace(const std::string& name);

 private:
  int folder_;
  FileDescriptor file_;
  HiddenName name_;
  int error_ = 0;
};

// True for the errors with which a file system or an older kernel refuses unnamed files.
bool RefusesUnnamedFiles(int error);

// Makes a rename or removal in the folder durable; a folder that cannot be synced changes nothing.
void SyncFolder(int folder);

}  // namespace kelvorn
