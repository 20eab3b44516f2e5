#pragma once
// The plain text files the editor reads whole: the catalogue and the help.

#include <string>

// The file's bytes. Throws CannotOpenFileError naming `path` when it cannot be read.
std::string ReadTextFile(const std::string& path);
