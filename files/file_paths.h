#pragma once
// The two parts of a path: the folder, up to and including its last "/", and the name after it.

#include <string>

namespace kelvorn {

// "" for a bare name, which lies in the current folder.
std::string FolderOf(const std::string& path);
// "" for a path that ends in "/".
std::string NameOf(const std::string& path);

}  // namespace kelvorn
