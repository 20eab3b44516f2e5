#pragma once
// Writing a save again, never over a save that changed since it was read: the game rewrites its
// save at every level change, and a save changed meanwhile is refused, never merged.

#include <string>

namespace kelvorn {

// Replaces the save at `path`, read as `read`, with `bytes`: reads it again first and refuses it
// when it changed (SaveChanged), then keeps the old save beside it as NAME.kelvorn-YYYYMMDD-HHMMSS
// (local time; -2, -3, ... after it for more saves in the same second), which no later save removes, and writes the new
// one the safe way of WriteWholeFile. Returns the kept copy's path. Throws UserError; when any step fails, nothing is
// left written.
std::string ReplaceSave(const std::string& path, const std::string& read, const std::string& bytes);

}  // namespace kelvorn
