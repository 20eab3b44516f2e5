/*
 * Keeps a short list of absolute paths in a text file of the state folder and joins it with the
 * paths of the current run. Paths read back pass through KeptPaths, which drops those whose files
 * are gone, and then through MergedRecentFiles, which alone applies the order, the limit and the
 * check for duplicates. Saving reads the stored list first, so that paths another run has put
 * there are merged in.
 */
#include "files/recent_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>

#include "files/state_folder.h"
#include "files/text_file.h"
#include "files/user_error.h"
#include "files/whole_file_write.h"

namespace kelvorn {

namespace {

constexpr char listName[] = "/recent";

// A line end inside a path would come back as two paths on the next read.
bool Keepable(const std::string& path) {
  return !path.empty() && path.front() == '/' && path.find_first_of("\r\n") == std::string::npos;
}

bool IsThere(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

// The paths kept whose files are there.
std::vector<std::string> KeptPaths(const StateFolder& state) {
  if (!state.refusal.empty()) return {};
  std::string text;
  try {
    text = ReadTextFile(state.path + listName);
  } catch (const UserError&) {
    return {};
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    // Without a last line end the search finds nothing and the size stands in: "/a\n/b" gives ends
    // 2 and 5, then start 6 stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (const std::string line = text.substr(start, end - start); IsThere(line)) lines.push_back(line);
    start = end + 1;
  }
  // Merging with nothing older applies the name check, the limit and the removal of duplicates to
  // whatever the file holds.
  return MergedRecentFiles(lines, {});
}

}  // namespace

std::vector<std::string> ReadRecentFiles() { return KeptPaths(OpenStateFolder(false)); }

std::vector<std::string> MergedRecentFiles(const std::vector<std::string>& newer,
                                           const std::vector<std::string>& older) {
  std::vector<std::string> merged;
  for (const std::vector<std::string>* files : {&newer, &older}) {
    for (const std::string& file : *files) {
      if (merged.size() == RecentFileCount) return merged;
      if (Keepable(file) && std::find(merged.begin(), merged.end(), file) == merged.end()) merged.push_back(file);
    }
  }
  return merged;
}

std::vector<std::string> OfferedRecentFiles(const std::vector<std::string>& loadedThisRun) {
  std::vector<std::string> there;
  std::copy_if(loadedThisRun.begin(), loadedThisRun.end(), std::back_inserter(there), IsThere);
  return MergedRecentFiles(there, ReadRecentFiles());
}

void KeepRecentFiles(const std::vector<std::string>& loadedThisRun) {
  const StateFolder state = OpenStateFolder(true);
  if (!state.refusal.empty()) return;
  const std::vector<std::string> kept = KeptPaths(state);
  const std::vector<std::string> files = MergedRecentFiles(loadedThisRun, kept);
  // `kept` already lacks vanished files, so their lines may stay in the file until the list
  // changes otherwise.
  if (files == kept) return;
  std::string text;
  for (const std::string& file : files) text += file + "\n";
  try {
    WriteWholeFile(state.path + listName, text);
  } catch (const UserError&) {
    // The list stays as it was.
  }
}

}  // namespace kelvorn
