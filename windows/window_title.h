#pragma once
// The main window's caption: the editor's name and version, alone or with the file being edited
// or the item just made.

#include <string>
#include <string_view>

#include "windows/kelvorn_version.h"

namespace window_title {

constexpr std::string_view ApplicationTitle = KELVORN_TITLE;

inline std::string CaptionFor(std::string_view path) { return KELVORN_TITLE "   [ " + std::string(path) + " ]"; }

// What the caption names for a made item that has not been saved yet, by its name in the file-name
// encoding.
inline std::string MadeItemName(std::string_view name) { return "new " + std::string(name); }
inline std::string CaptionForMade(std::string_view name) { return CaptionFor(MadeItemName(name)); }

// What the caption names for an item taken from a hero: "hero Aldric: left hand", the hero's name
// in the file-name encoding.
inline std::string HeroItemName(std::string_view hero, std::string_view place) {
  return "hero " + std::string(hero) + ": " + std::string(place);
}

}  // namespace window_title
