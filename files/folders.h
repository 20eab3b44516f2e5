#pragma once
// Making folders, on every system.

#include <string>

namespace kelvorn {

// Makes the folder `path` (not the folders above it), for its owner alone where `ownerOnly` and the
// system has such rights (on Windows a folder takes the rights of the one it is in); 0, EEXIST when
// something has the name, or the errno.
int MakeFolder(const std::string& path, bool ownerOnly);

}  // namespace kelvorn
