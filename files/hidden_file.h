#pragma once
// A file that a save makes in a folder for its own use: the new file that is to take the target's
// place, or the copy of the old bytes kept while the target is rewritten in place. It is unnamed
// until complete where the file system allows (O_TMPFILE), so a save that dies while filling it
// leaves nothing; where it has a name, that name is removed again unless kept. It is locked from the
// start for as long as it is open, so that a later save does not take it for a leftover
// (files/leftovers.h).

#include <string>

#include "files/file_descriptor.h"

namespace kelvorn {

class HiddenFile {
 public:
  enum class Kind { Unnamed, Named };

  // Makes the file in `folder`, open for reading and writing by its owner only. A named file is
  // named `prefix` and six random characters at once; an unnamed one gets such a name from Name().
  HiddenFile(int folder, std::string prefix, Kind kind);
  HiddenFile(const HiddenFile&) = delete;
  HiddenFile& operator=(const HiddenFile&) = delete;
  ~HiddenFile();

  // 0, or why the file could not be made.
  int Error() const { return error_; }
  int Descriptor() const { return file_.Get(); }
  // The file's own name in the folder; "" while it has none.
  const std::string& OwnName() const { return name_; }

  // Gives an unnamed file a name of its prefix; 0 or the errno.
  int Name();
  // Gives an unnamed file the name `name`, which must be free; 0, EEXIST when it is taken, or the
  // errno. The name is not the file's own: it stays.
  int NameAs(const std::string& name);
  // Renames the file over `name`; 0 or the errno.
  int Replace(const std::string& name);
  // Renames the file to `name`, which must be free; 0, EEXIST when it is taken, or the errno. A file
  // system that cannot tell (some network ones) renames it over what is there.
  int RenameToFree(const std::string& name);
  // Removes the file's own name now; 0 or the errno, and the name is still the file's then.
  int Remove();
  // The file stays under its own name, for a user who needs its bytes.
  void Keep() { name_.clear(); }
  // Closes the file, which ends its lock; 0 or close()'s errno.
  int Close();

 private:
  void MakeNamed();

  int folder_;
  std::string prefix_;
  FileDescriptor file_;
  std::string name_;
  int error_ = 0;
};

// True for the errors with which a file system or an older kernel refuses unnamed files.
bool RefusesUnnamedFiles(int error);

// Makes renames and removals in the folder durable; 0 or the errno of the sync. A folder that may
// not be read, or a file system that syncs no folders, cannot be synced and counts as done.
int SyncFolder(int folder);

}  // namespace kelvorn
