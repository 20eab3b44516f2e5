#pragma once
// The files the user loaded last, kept between runs in the state folder (state_folder.h) as
// "recent": one absolute path a line, newest first.

#include <cstddef>
#include <string>
#include <vector>

namespace kelvorn {

constexpr std::size_t RecentFileCount = 10;

// The files kept, newest first, without those that are no longer there; none when nothing is kept.
std::vector<std::string> ReadRecentFiles();

// The newer files first, then the older ones, each once, RecentFileCount at most. A name that
// cannot stand on a line of its own (it holds a line end) or is not absolute is left out.
std::vector<std::string> MergedRecentFiles(const std::vector<std::string>& newer,
                                           const std::vector<std::string>& older);

// The files to offer: those loaded in this run, newest first, then those kept, each once, only those
// still there, RecentFileCount at most.
std::vector<std::string> OfferedRecentFiles(const std::vector<std::string>& loadedThisRun);

// Keeps the files loaded in this run, newest first, before those kept already (by this run or by
// another at the same time). The list is a convenience: a state folder that cannot be written
// leaves it as it was, and nothing is said.
void KeepRecentFiles(const std::vector<std::string>& loadedThisRun);

}  // namespace kelvorn
