#pragma once
// The steps of saving a file over the one there (files/whole_file_write.h), shared by a single save
// and by a batch of saves (files/write_batch.h). A batch lets the new file wait, filled but not yet
// on disk, so that many of them go to disk at once; every other case is saved at once, as alone.

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_descriptor.h"
#include "files/file_seen.h"
#include "files/hidden_file.h"
#include "files/leftovers.h"
#include "files/write_target.h"

namespace kelvorn {

// The file a save writes over, open so that its identity can be carried over and its bytes kept.
struct ExistingFile {
  FileDescriptor descriptor;
  struct stat status {};
  bool readable = true;
  // What the saver saw of it when it read it, where it did: a file no longer so is not saved over.
  std::optional<FileSeen> seen;
};

// A new file beside the target that waits for the disk: its bytes written and the old file's
// identity given, but not yet synced, named or renamed. Empty while nothing waits.
struct WaitingFile {
  std::unique_ptr<HiddenFile> file;
  HiddenFile::Kind kind = HiddenFile::Kind::Unnamed;
};

struct Save {
  WriteTarget target;
  std::optional<ExistingFile> existing;  // none for a file that the save makes
  WaitingFile waiting;
};

// Saves `bytes` as the whole of `path`, as WriteWholeFile does. Where `mayWait`, a save over an
// existing file by a new file beside it stops once that file is filled and leaves it in
// `save.waiting`, for FinishWaiting; every other save is done, its leftovers removed. `listings` is
// kept by saves of many files; without it each folder is read anew. Where `seen` is given, the
// file must still be as seen, when the save starts and again just before it is replaced or
// rewritten; a file moved or removed since is not made again.
void StartSave(Save& save, const std::string& path, std::string_view bytes, bool mayWait, LeftoverListings* listings,
               const FileSeen* seen = nullptr);

// Saves `bytes` as a new file `path`, as StartSave makes one, where no file has that name: false,
// with nothing written, where one has it, also one that another program makes meanwhile.
bool SaveNewFile(const std::string& path, std::string_view bytes);

// Puts the waiting file, whose bytes must be on their way to disk by now, in the target's place and
// closes it, else saves the bytes over the target another way, then done. The file is synced first
// unless `onDisk` (its file system was synced since it was written, and that sync reported no
// error). True when the rename waits for its folder to be synced; then `closed` is close()'s errno
// or 0, to report after the folder's sync.
bool FinishWaiting(Save& save, std::string_view bytes, int& closed, bool onDisk = false);

// Removes what earlier saves of this file left when they died, beside it and, for the file that was
// there, in the state folder.
void RemoveLeftovers(const Save& save, LeftoverListings* listings);

}  // namespace kelvorn
