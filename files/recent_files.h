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

// Puts the file first, once, and keeps the newest RecentFileCount. A name that cannot stand on a
// line of its own (it holds a line end) or is not absolute is not kept. The list is a convenience:
// a state folder that cannot be written leaves it as it was, and nothing is said.
void AddRecentFile(const std::string& path);

}  // namespace kelvorn
