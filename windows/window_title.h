#pragma once
// The main window's caption: the editor's name and version, alone or with the file being edited.

#include <string>
#include <string_view>

#include "windows/kelvorn_version.h"

namespace window_title {

constexpr std::string_view ApplicationTitle = KELVORN_TITLE;

inline std::string CaptionFor(std::string_view path) { return KELVORN_TITLE "   [ " + std::string(path) + " ]"; }

}  // namespace window_title
