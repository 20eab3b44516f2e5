#include "files/write_batch.h"

#include "files/user_error.h"
#include "files/whole_file_write.h"

// Windows has no way to start many files' writing back at once and wait for them together, so each
// save of a batch is made when it is added, as WriteWholeFile makes it, and none waits.
namespace kelvorn {

namespace {

constexpr std::size_t savesPerBatch = 256;

}  // namespace

struct WriteBatch::Entry {
  std::optional<std::string> error;
};

// A batch keeps no file open past its Finish here.
struct WriteBatch::Closing {};

WriteBatch::WriteBatch() : mostWaiting_(savesPerBatch) {}

WriteBatch::~WriteBatch() = default;

void WriteBatch::Add(const std::string& path, std::string bytes, const FileSeen* seen) {
  Entry& entry = entries_.emplace_back();
  try {
    WriteWholeFile(path, bytes, seen);
  } catch (const UserError& error) {
    entry.error = error.what();
  }
}

bool WriteBatch::Holds(const std::string&) const { return false; }

std::size_t WriteBatch::Size() const { return entries_.size(); }

bool WriteBatch::Full() const { return entries_.size() >= mostWaiting_; }

std::vector<std::optional<std::string>> WriteBatch::Finish() {
  std::vector<std::optional<std::string>> errors;
  errors.reserve(entries_.size());
  for (Entry& entry : entries_) errors.push_back(std::move(entry.error));
  entries_.clear();
  return errors;
}

}  // namespace kelvorn
