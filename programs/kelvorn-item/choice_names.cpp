/*
 * Turns what a user typed for a choice into its index in a game table. Each public function
 * bundles the lookups for one kind of choice into a ChoiceTable and hands it to OneOf, which holds
 * the shared search and its errors. OneOf tidies the text, asks the table's find, and then either
 * returns the single exact match, with a note when others share its name, or throws a UsageError
 * that lists the candidates by number and description. Nothing is remembered between calls.
 */
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/choice_names.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "game/base_items.h"
#include "game/making_lists.h"
#include "game/making_texts.h"
#include "game/oils.h"
#include "game/spells.h"
#include "game/uniques.h"
#include "items/ascii.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

// The most entries a table of choices holds: its numbers are looked through up to here.
constexpr std::int32_t mostChoices = 1024;

// A name as the user means it: without surrounding spaces, each run of spaces one space, and the
// typographic apostrophes and quotation marks that text editors and web pages give as the plain
// ones of the games' tables.
std::string AsTyped(std::string_view typed) {
  // The marks take several bytes each in UTF-8, so they are matched as whole substrings and
  // skipped by their full length, while the replacement is a single char.
  static constexpr std::pair<std::string_view, char> plain[] = {
      {"\u2018", '\''}, {"\u2019", '\''}, {"\u201C", '"'}, {"\u201D", '"'}};
  std::string name;
  for (std::size_t at = 0; at < typed.size();) {
    bool replaced = false;
    for (const auto& [fancy, ascii] : plain) {
      if (typed.substr(at, fancy.size()) == fancy) {
        name += ascii;
        at += fancy.size();
        replaced = true;
        break;
      }
    }
    // The break above leaves only the scan of the marks. Without this line the character after a
    // mark would be copied unchecked, or read past the end where the mark came last.
    if (replaced) continue;
    // A space is dropped when nothing precedes it or the last kept character is a space: "  Short
    // Sword " becomes "Short Sword " here, and the loop below takes off the last space.
    if (typed[at] == ' ' && (name.empty() || name.back() == ' ')) {
      ++at;
      continue;
    }
    name += typed[at++];
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Digits only: an empty text, a sign or a space makes it no number, so the end of "Sword #" or
// "Sword #-1" is not taken for an index.
bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// How one kind of choice is found and named.
struct ChoiceTable {
  std::string_view what;                                           // "base item"
  std::function<Found(std::string_view)> find;                     // by name or "#12"
  // OneOf's scan for namesakes runs up to mostChoices whatever the table's size, so an index past
  // the end has to give none.
  std::function<std::optional<std::string>(std::int32_t)> nameOf;  // the name a user types, none past the table
  // Called only with an index that find matched or nameOf has a name for; several tables below
  // dereference their lookup here without a check.
  std::function<std::string(std::int32_t)> describe;               // the name as a list shows it
};

bool SameName(const std::string& a, const std::string& b) { return EqualsIgnoringAsciiCase(a, b); }

// Looks up the whole text first, then tries it as a name followed by a number. One exact match is
// returned; anything else ends in a UsageError. The game serves only the error texts, since the
// table's functions carry their own.
std::int32_t OneOf(const ChoiceTable& table, const std::string& typed, ItemFormat game) {
  const std::string name = AsTyped(typed);
  Found found = table.find(name);
  // "Short Sword #114", as the lists show a choice: the one of that number, where it has that name.
  if (const std::size_t hash = name.rfind(" #");
      !found.exact && hash != std::string::npos && IsNumber(std::string_view(name).substr(hash + 2))) {
    // In "Short Sword #114" hash is 11, so the digits start at 13 and the lookup gets "#114" from
    // 12. The name in front must agree with that entry; otherwise found keeps the result for the
    // whole text, and a mismatched number is not silently taken.
    const Found numbered = table.find(std::string_view(name).substr(hash + 1));
    const std::optional<std::string> itsName = numbered.exact ? table.nameOf(numbered.matches.front()) : std::nullopt;
    if (itsName && SameName(*itsName, name.substr(0, hash))) found = numbered;
  }
  // A number already settles which entry is meant, so the search for others of the same name is
  // skipped.
  const bool byNumber = found.exact && name.find('#') != std::string::npos;
  std::vector<std::string> choices;
  // Filled for exact and near matches alike, because both errors list them and the note takes its
  // first entry from here.
  for (const std::int32_t index : found.matches) {
    choices.push_back("#" + std::to_string(index) + " " + table.describe(index));
  }
  if (found.exact && found.matches.size() == 1) {
    // One of several of that name taken by preference: the user is told which, and the others.
    const std::int32_t taken = found.matches.front();
    const std::optional<std::string> takenName = table.nameOf(taken);
    std::vector<std::string> others;
    for (std::int32_t index = 0; index < mostChoices && takenName && !byNumber; ++index) {
      const std::optional<std::string> other = index == taken ? std::nullopt : table.nameOf(index);
      // A namesake counts only where its own "#index" is found as well, so the note offers no
      // number that find would refuse.
      if (other && SameName(*other, *takenName) && table.find("#" + std::to_string(index)).exact) {
        others.push_back("#" + std::to_string(index) + " " + table.describe(index));
      }
    }
    if (!others.empty()) ReportNote(ChoiceTakenNote(typed, choices.front(), others));
    return taken;
  }
  // Several exact matches leave the choice open; without an exact match, the choices are merely
  // the nearest ones.
  if (found.exact) throw UsageError(NameAmbiguousError(table.what, typed, game, choices));
  throw UsageError(NameNotFoundError(table.what, typed, game, choices));
}

}  // namespace

// A null from BaseItemOf becomes no name, which lets OneOf's scan pass over it. The "(never
// dropped)" ending helps the user tell bases of one name apart.
std::int32_t BaseOfName(ItemFormat game, const std::string& name) {
  return OneOf({"base item", [game](std::string_view typed) { return FindBase(game, typed); },
                [game](std::int32_t index) -> std::optional<std::string> {
                  const BaseItem* base = BaseItemOf(index, game);
                  return base ? std::optional<std::string>(base->name) : std::nullopt;
                },
                [game](std::int32_t index) {
                  const BaseItem& base = *BaseItemOf(index, game);
                  return std::string(base.name) + (base.dropRate == DropRate::Never ? " (never dropped)" : "");
                }},
               name, game);
}

// The base goes to find alone. Naming and describing ignore it, so the note can also list affixes
// of that name which find did not pick for this base; the item kinds in brackets tell them apart.
std::int32_t AffixOfName(ItemFormat game, AffixKind kind, const std::string& name, std::int32_t base) {
  return OneOf({kind == AffixKind::Prefix ? "prefix" : "suffix",
                [game, kind, base](std::string_view typed) { return FindAffix(game, kind, typed, base); },
                [game, kind](std::int32_t index) -> std::optional<std::string> {
                  const Affix* affix = AffixOf(kind, index, game);
                  return affix ? std::optional<std::string>(affix->name) : std::nullopt;
                },
                [kind, game](std::int32_t index) {
                  const Affix& affix = *AffixOf(kind, index, game);
                  return AffixTitle(affix) + " (" + AffixItemKindsText(affix.itemKinds) + ")";
                }},
               name, game);
}

// A unique's description is its bare name, so only the number in front tells two of one name
// apart.
std::int32_t UniqueOfName(ItemFormat game, const std::string& name) {
  return OneOf({"unique item", [game](std::string_view typed) { return FindUnique(game, typed); },
                [game](std::int32_t index) -> std::optional<std::string> {
                  const Unique* unique = UniqueOf(index, game);
                  return unique ? std::optional<std::string>(unique->name) : std::nullopt;
                },
                [game](std::int32_t index) { return std::string(UniqueOf(index, game)->name); }},
               name, game);
}

// The index is the spell id that SpellName takes. A spell without a name in this game gives none
// and is passed over by the scan.
std::int32_t SpellOfName(ItemFormat game, const std::string& name) {
  return OneOf({"spell", [game](std::string_view typed) { return FindSpell(game, typed); },
                [game](std::int32_t spell) -> std::optional<std::string> {
                  const auto spellName = SpellName(spell, game);
                  return spellName ? std::optional<std::string>(*spellName) : std::nullopt;
                },
                [game](std::int32_t spell) { return std::string(SpellName(spell, game).value_or("")); }},
               name, game);
}

// Oils are looked up without a game, so Hif reaches OneOf only for the wording of its errors.
std::int32_t OilOfName(const std::string& name) {
  return OneOf({"oil", [](std::string_view typed) { return FindOil(typed); },
                [](std::int32_t index) -> std::optional<std::string> {
                  const Oil* oil = OilOf(index);
                  return oil ? std::optional<std::string>(oil->name) : std::nullopt;
                },
                [](std::int32_t index) { return std::string(OilOf(index)->name); }},
               name, ItemFormat::Hif);
}

}  // namespace kelvorn::cli
