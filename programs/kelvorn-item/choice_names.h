#pragma once
// The maker's choices named on the command line, as the game's tables name them, in any case, or
// "#12" by index. A name that is no choice's, or several choices', stops the command with the
// choices that come nearest.

#include <cstdint>
#include <string>

#include "game/affixes.h"
#include "items/item_record.h"

namespace kelvorn::cli {

// Each throws UsageError.
std::int32_t BaseOfName(ItemFormat game, const std::string& name);
// Of several affixes of one name, the one the base takes.
std::int32_t AffixOfName(ItemFormat game, AffixKind kind, const std::string& name, std::int32_t base);
std::int32_t UniqueOfName(ItemFormat game, const std::string& name);
std::int32_t SpellOfName(ItemFormat game, const std::string& name);
std::int32_t OilOfName(const std::string& name);

}  // namespace kelvorn::cli
