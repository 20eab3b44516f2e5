#pragma once
// A hero and every item it carries, as `hero` prints them: for people, one line for the hero and one
// per item (slot, cells, the name as the card's first line, where it comes from), or as JSON.

#include <string>

#include "heroes/hero.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn::cli {

void PrintHeroText(const HeroSave& save, const Hero& hero, Output& out);
std::string HeroJsonText(const HeroSave& save, const Hero& hero);

// The hero's line of `heroes`: file, kind, name, class, level, tab-separated.
std::string HeroListLine(const HeroSave& save, const Hero& hero);

}  // namespace kelvorn::cli
