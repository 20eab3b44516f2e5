#include "files/write_batch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "files/file_errors.h"
#include "files/hidden_file.h"
#include "files/save_steps.h"

namespace kelvorn {

namespace {

// A waiting save keeps three files open: its folder, the old file and the new one; and the old file
// stays open while the next batch fills, until it is closed in the background. Those of a batch
// leave room for what else a save opens for a moment (the item file it reads, folders on the way, a
// listing, the state folder), and a few thousand at once share the disk's waits well enough.
constexpr std::size_t filesPerSave = 4;
constexpr std::size_t filesKeptFree = 16;
constexpr std::size_t mostWaitingAtAll = 2048;

// How many descriptors the process has open now: the entries of /proc/self/fd less the one that
// reads them, or else every number below the limit that is open.
std::size_t OpenDescriptors(std::size_t limit) {
  if (DIR* entries = ::opendir("/proc/self/fd")) {
    std::size_t open = 0;
    while (const dirent* entry = ::readdir(entries)) open += entry->d_name[0] != '.';
    ::closedir(entries);
    return open > 0 ? open - 1 : 0;
  }
  std::size_t open = 0;
  for (int descriptor = 0; static_cast<std::size_t>(descriptor) < limit; ++descriptor) {
    open += ::fcntl(descriptor, F_GETFD) != -1;
  }
  return open;
}

// As many saves as fit in the descriptors that are free now, not in the limit alone, since the
// caller may hold many open.
std::size_t MostWaiting() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return mostWaitingAtAll;
  const auto allowed = static_cast<std::size_t>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
  const std::size_t open = OpenDescriptors(allowed);
  const std::size_t free = allowed > open ? allowed - open : 0;
  return std::clamp<std::size_t>(free > filesKeptFree ? (free - filesKeptFree) / filesPerSave : 1, 1, mostWaitingAtAll);
}

WriteBatch::FileKey KeyOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Since Linux 5.8, syncfs fails with the write error of any file of the file system that was not
// yet reported through the descriptor it is called with.
bool SyncfsReportsErrors() {
  static const bool reports = [] {
    utsname system{};
    int major = 0;
    int minor = 0;
    return ::uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
           (major > 5 || (major == 5 && minor >= 8));
  }();
  return reports;
}

// Closing the last descriptor of a file that a rename replaced frees the file, which waits for the
// disk where the file system discards freed blocks at once (mount option discard): a few threads
// share those waits. The files are no one's any more, so the order in which they go is no matter.
void CloseTogether(std::vector<FileDescriptor>& files) {
  constexpr std::size_t mostThreads = 4;
  constexpr std::size_t leastFilesPerThread = 64;
  std::atomic<std::size_t> next{0};
  const auto close = [&files, &next] {
    for (std::size_t file = next++; file < files.size(); file = next++) files[file].Close();
  };
  std::vector<std::thread> threads;
  const std::size_t helpers = std::min(mostThreads, files.size() / leastFilesPerThread);
  try {
    for (std::size_t helper = 1; helper < helpers; ++helper) threads.emplace_back(close);
  } catch (const std::system_error&) {
    // No thread to spare: those there are close the rest.
  }
  close();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace

// Closing the files a batch replaced takes about as long as filling the next batch, which it so
// does not hold up: the next Finish waits for it before it closes its own.
struct WriteBatch::Closing {
  std::thread thread;

  ~Closing() { Wait(); }
  void Wait() {
    if (thread.joinable()) thread.join();
  }
  void Start(std::vector<FileDescriptor> files) {
    auto closed = std::make_shared<std::vector<FileDescriptor>>(std::move(files));
    try {
      thread = std::thread([closed] { CloseTogether(*closed); });
    } catch (const std::system_error&) {
      CloseTogether(*closed);
    }
  }
};

struct WriteBatch::Entry {
  std::string bytes;
  Save save;
  std::optional<std::string> error;
  int closed = 0;
  std::optional<dev_t> system;  // the file system of its waiting file
};

WriteBatch::WriteBatch() : mostWaiting_(MostWaiting()), closing_(std::make_unique<Closing>()) {}

WriteBatch::~WriteBatch() = default;

void WriteBatch::Add(const std::string& path, std::string bytes, const FileSeen* seen) {
  Entry& entry = entries_.emplace_back();
  entry.bytes = std::move(bytes);
  try {
    StartSave(entry.save, path, entry.bytes, true, &listings_, seen);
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
  // system takes them to disk together. Then each file system is synced once, which commits them
  // all in one go, where a sync of each file would commit the journal, or at least flush the disk's
  // cache, once per file. Only a kernel whose syncfs reports the write errors of every file (Linux
  // 5.8 on) can spare those syncs; elsewhere, and where syncfs fails, each file is synced as well.
  for (Entry& entry : entries_) {
    if (entry.save.waiting.file) {
      ::sync_file_range(entry.save.waiting.file->Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
  }
  std::map<dev_t, bool> systems;  // whether each file system's syncfs put its files on disk
  for (Entry& entry : entries_) {
    struct stat file {};
    if (!entry.save.waiting.file || ::fstat(entry.save.waiting.file->Descriptor(), &file) != 0) continue;
    entry.system = file.st_dev;
    if (systems.count(file.st_dev) == 0) {
      systems[file.st_dev] = ::syncfs(entry.save.waiting.file->Descriptor()) == 0 && SyncfsReportsErrors();
    }
  }
  // The folders whose renames wait for their sync, each with its saves.
  std::map<FileKey, std::vector<Entry*>> folders;
  for (Entry& entry : entries_) {
    if (!entry.save.waiting.file) continue;
    try {
      const bool onDisk = entry.system && systems[*entry.system];
      if (!FinishWaiting(entry.save, entry.bytes, entry.closed, onDisk)) continue;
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
  std::vector<FileDescriptor> oldFiles;
  oldFiles.reserve(entries_.size());
  for (Entry& entry : entries_) {
    errors.push_back(std::move(entry.error));
    if (entry.save.existing) oldFiles.push_back(std::move(entry.save.existing->descriptor));
  }
  closing_->Wait();
  closing_->Start(std::move(oldFiles));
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
