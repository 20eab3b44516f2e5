#include "files/write_batch.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <utility>

#include "files/file_errors.h"
#include "files/hidden_file.h"
#include "files/save_steps.h"

namespace kelvorn {

namespace {

// A waiting save keeps three files open: its folder, the old file and the new one. Those of a batch
// leave room for what else the process has open, and a few hundred at once share the disk's waits
// well enough.
constexpr std::size_t filesPerSave = 3;
constexpr std::size_t filesKeptFree = 64;
constexpr std::size_t mostWaitingAtAll = 256;

std::size_t MostWaiting() {
  rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return mostWaitingAtAll;
  const auto open = static_cast<std::size_t>(limit.rlim_cur);
  return std::clamp<std::size_t>(open > filesKeptFree ? (open - filesKeptFree) / filesPerSave : 1, 1,
                                 mostWaitingAtAll);
}

WriteBatch::FileKey KeyOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

}  // namespace

struct WriteBatch::Entry {
  std::string bytes;
  Save save;
  std::optional<std::string> error;
  int closed = 0;
};

WriteBatch::WriteBatch() : mostWaiting_(MostWaiting()) {}

WriteBatch::~WriteBatch() = default;

void WriteBatch::Add(const std::string& path, std::string bytes) {
  Entry& entry = entries_.emplace_back();
  entry.bytes = std::move(bytes);
  try {
    StartSave(entry.save, path, entry.bytes, true, &listings_);
  } catch (const UserError& error) {
    entry.error = error.what();
  }
  if (entry.save.waiting.file) {
    waitingFiles_.insert(KeyOf(entry.save.existing->status));
  } else {
    entry.save = Save();  // done: its files need not stay open
  }
}

bool WriteBatch::Holds(const std::string& path) const {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && waitingFiles_.count(KeyOf(status)) != 0;
}

std::size_t WriteBatch::Size() const { return entries_.size(); }

bool WriteBatch::Full() const { return entries_.size() >= mostWaiting_; }

std::vector<std::optional<std::string>> WriteBatch::Finish() {
  // Writing back starts for every waiting file before the first is waited for, so that the file
  // system takes them to disk together and each sync after the first finds its work done.
  for (Entry& entry : entries_) {
    if (entry.save.waiting.file) {
      ::sync_file_range(entry.save.waiting.file->Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
  }
  // The folders whose renames wait for their sync, each with its saves.
  std::map<FileKey, std::vector<Entry*>> folders;
  for (Entry& entry : entries_) {
    if (!entry.save.waiting.file) continue;
    try {
      if (!FinishWaiting(entry.save, entry.bytes, entry.closed)) continue;
      struct stat folder {};
      if (::fstat(entry.save.target.folder.Get(), &folder) == 0) {
        folders[KeyOf(folder)].push_back(&entry);
      } else {
        // A folder that cannot be told from the others is synced on its own.
        Complete(entry, SyncFolder(entry.save.target.folder.Get()));
      }
    } catch (const UserError& error) {
      entry.error = error.what();
    }
  }
  for (const auto& [key, saves] : folders) {
    const int synced = SyncFolder(saves.front()->save.target.folder.Get());
    for (Entry* entry : saves) Complete(*entry, synced);
  }
  std::vector<std::optional<std::string>> errors;
  errors.reserve(entries_.size());
  for (Entry& entry : entries_) errors.push_back(std::move(entry.error));
  entries_.clear();
  waitingFiles_.clear();
  return errors;
}

// The end of a save whose rename waited for the sync of its folder, which gave `synced`.
void WriteBatch::Complete(Entry& entry, int synced) {
  try {
    if (synced != 0) throw FileError(synced, entry.save.target.shownPath);
    if (entry.closed != 0) throw FileError(entry.closed, entry.save.target.shownPath);
    RemoveLeftovers(entry.save, &listings_);
  } catch (const UserError& error) {
    entry.error = error.what();
  }
}

}  // namespace kelvorn
