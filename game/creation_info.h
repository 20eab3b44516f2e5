#pragma once
// CheckCode: how the game made an item (its _iCreateInfo, the field's low two bytes). The level in
// the low six bits, then flags. The game rebuilds an item from its seed by what these say.

#include <cstdint>

namespace kelvorn::creation_info {

constexpr std::uint32_t Level = 0x3F;
constexpr std::uint32_t OnlyGood = 0x40;
constexpr std::uint32_t UniqueMonster = 0x80;  // CF_UPER15: a unique monster's drop
constexpr std::uint32_t Ordinary = 0x100;      // CF_UPER1: any other drop
constexpr std::uint32_t Unique = 0x200;
constexpr std::uint32_t Smith = 0x400;
constexpr std::uint32_t SmithPremium = 0x800;
constexpr std::uint32_t Boy = 0x1000;
constexpr std::uint32_t Witch = 0x2000;
constexpr std::uint32_t Healer = 0x4000;
constexpr std::uint32_t Pregenerated = 0x8000;
// A potion or scroll dropped as a useful item carries both drop flags.
constexpr std::uint32_t Useful = UniqueMonster | Ordinary;
constexpr std::uint32_t Store = Smith | SmithPremium | Boy | Witch | Healer;

}  // namespace kelvorn::creation_info
