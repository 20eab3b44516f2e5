#pragma once
// Saving many files in one go, each exactly as WriteWholeFile (files/whole_file_write.h) saves it,
// but with the waits for the disk shared: the new files of the batch are filled one after another,
// go to disk together (one sync of each file system), then take their targets' places, and each
// folder is synced once, as are the folders' leftovers read once. A crash leaves each file wholly old or wholly new. A
// save that WriteWholeFile would not make by a new file beside an existing target (a file that does not exist yet, hard
// links, a folder that takes no rename, ...) is made at once, on its own.

#include <cstdint>

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/file_seen.h"
#include "files/leftovers.h"

namespace kelvorn {

struct Save;

class WriteBatch {
 public:
  WriteBatch();
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;
  // Saves that still wait are given up: their targets stay as they were.
  ~WriteBatch();

  // Starts saving `bytes` as the whole of `path`, refused where the file is no longer as `seen`
  // (as WriteWholeFile refuses it); Finish tells how it went.
  void Add(const std::string& path, std::string bytes, const FileSeen* seen = nullptr);
  // How many saves were added since the last Finish.
  std::size_t Size() const;
  // Whether a save that waits is of the file that `path` names now: one more save of it must wait
  // for Finish, and read the file after.
  bool Holds(const std::string& path) const;
  // Whether the batch holds as many saves as it takes at once (as many as may wait with their files
  // open): time to Finish.
  bool Full() const;
  // Completes every save added since the last Finish and returns, in the order they were added, the
  // error text of each that failed (as WriteWholeFile's) and none for each that was saved.
  std::vector<std::optional<std::string>> Finish();

  // A file by its device and inode, of fixed width on every system.
  using FileKey = std::pair<std::uint64_t, std::uint64_t>;

 private:
  struct Entry;
  struct Closing;  // the files that the last Finish replaced, still being closed
  void Complete(Entry& entry, int synced);

  std::vector<Entry> entries_;
  std::set<FileKey> waitingFiles_;  // the old files of the saves that wait
  std::size_t mostWaiting_;
  LeftoverListings listings_;
  std::unique_ptr<Closing> closing_;
};

}  // namespace kelvorn
