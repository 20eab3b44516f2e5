#pragma once
// The two parts of a path: the folder, up to and including its last separator, and the name after
// it. The separator is "/", on Windows also "\", where a drive ("C:") is a folder of its own.

#include <string>
#include <string_view>

namespace kelvorn {

// What this program puts between a folder and a name.
#ifdef _WIN32
constexpr char PathSeparator = '\\';
#else
constexpr char PathSeparator = '/';
#endif

// "" for a bare name, which lies in the current folder.
std::string FolderOf(const std::string& path);
// "" for a path that ends in a separator.
std::string NameOf(const std::string& path);
// "/", on Windows also "\\".
bool IsPathSeparator(char c);
// A path that names its place without the current folder: "/..." on POSIX; "C:\...", "C:/..." and
// "\\server\share\..." on Windows.
bool IsAbsolutePath(std::string_view path);

}  // namespace kelvorn
