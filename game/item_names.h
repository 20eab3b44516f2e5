#pragma once
// How the game puts the names of the items it makes together, and the width its identified name may
// take before the game falls back on the base item's short name.

#include <string>
#include <string_view>

namespace kelvorn {

// The widest an identified name may be, in pixels of the game's small font without spacing.
constexpr int NameWidthLimit = 125;

// Whether the game takes the name for too long (control_WriteStringToBuffer): its width reaches the
// limit.
bool NameTooLong(std::string_view name);

// "Bronze Short Sword"
std::string PrefixedName(std::string_view prefix, std::string_view text);
// "Short Sword of the fox", "Long Staff of Firebolt"
std::string SuffixedName(std::string_view text, std::string_view suffix);

}  // namespace kelvorn
