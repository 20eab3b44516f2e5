// affixes: the prefixes and suffixes of a game, or those it puts on one base item, with their rolls
// and the lines their powers print.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <optional>

#include "game/base_items.h"
#include "game/making_lists.h"
#include "game/making_texts.h"
#include "game/powers.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/choice_names.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_option.h"
#include "programs/kelvorn-item/list_shape_options.h"
#include "programs/kelvorn-item/name_list.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/tsv_lines.h"

namespace kelvorn::cli {

namespace {

// What the command line asked for. Without `base` the whole game is listed and `withSpell` has no
// effect. Where none of the three shape flags is set, ListAffixes prints lines for reading.
struct AffixesRequest {
  ItemFormat game = ItemFormat::Itm;
  std::optional<std::string> base;
  bool withSpell = false;
  bool json = false;
  bool tsv = false;
  bool names = false;
};

// A range of one value is printed as that value: 4 to 4 gives "4", 3 to 5 gives "3..5".
std::string RangeText(const RollRange& range) {
  return range.least == range.most ? std::to_string(range.least)
                                   : std::to_string(range.least) + ".." + std::to_string(range.most);
}

// A value outside the enumeration's names also comes out as "any".
std::string_view AlignmentName(AffixAlignment alignment) {
  switch (alignment) {
    case AffixAlignment::Good: return "good";
    case AffixAlignment::Evil: return "evil";
    case AffixAlignment::Any: break;
  }
  return "any";
}

// The texts at the least and the most roll, joined by " .. ", or one of them when both rolls print
// the same.
std::string TextsOf(const AffixOffer& offer) {
  return offer.leastText == offer.mostText ? offer.leastText : offer.leastText + " .. " + offer.mostText;
}

// One affix as an object whose members keep the order written here, as ordered_json does not sort
// them. An affix without a to-hit roll has "toHit" as null rather than lacking it, so that every
// object has the same members.
nlohmann::ordered_json JsonOf(const AffixOffer& offer, ItemFormat game) {
  const Affix& affix = *offer.affix;
  nlohmann::ordered_json toHit = nullptr;
  if (offer.toHit) toHit = {{"least", offer.toHit->least}, {"most", offer.toHit->most}};
  return {{"kind", affix.kind == AffixKind::Prefix ? "prefix" : "suffix"},
          {"index", affix.index},
          {"name", AffixTitle(affix)},
          {"power", PowerTitle(affix.powerId, game)},
          {"powerConstant", affix.powerName},
          {"roll", {{"least", offer.roll.least}, {"most", offer.roll.most}}},
          {"toHit", toHit},
          {"minLevel", affix.minLevel},
          {"itemKinds", AffixItemKindsText(affix.itemKinds)},
          {"alignment", AlignmentName(affix.alignment)},
          {"text", {{"least", offer.leastText}, {"most", offer.mostText}}},
          {"gold", {{"least", affix.minGold}, {"most", affix.maxGold}}},
          {"multiplier", affix.multiplier}};
}

// Picks the offers once and prints them in the first shape that is set: names, then JSON, then
// TSV, then lines for reading. The exit status is Failure only when a base was named and no affix
// goes on it.
int ListAffixes(const AffixesRequest& request, Output& out) {
  // The name is looked up in the request's game, and the same game must go to each later call that
  // takes the base.
  const std::optional<std::int32_t> base =
      request.base ? std::optional(BaseOfName(request.game, *request.base)) : std::nullopt;
  const std::vector<AffixOffer> offers =
      base ? AffixesFor(request.game, *base, request.withSpell) : AllAffixes(request.game);
  // An empty list would read as a base that all went well for.
  if (base && offers.empty()) {
    // Reported before any output is written, so that a script gets neither an empty array nor a
    // lone header line.
    ReportError(NoAffixesError(BaseItemOf(*base, request.game)->name).what());
    return Failure;
  }
  if (request.names) {
    NameList names;
    for (const AffixOffer& offer : offers) names.Add(AffixTitle(*offer.affix));
    out << names.Text();
    return Success;
  }
  if (request.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AffixOffer& offer : offers) list.push_back(JsonOf(offer, request.game));
    out << list.dump(2) << '\n';
    return Success;
  }
  if (request.tsv) {
    // The columns must stay in step with the row below: nine names here, nine values there. Ranges
    // and texts take two columns each, so that a reader need not split "3..5".
    out << TsvLine(
        {"kind", "index", "name", "rollLeast", "rollMost", "minLevel", "itemKinds", "textLeast", "textMost"});
    for (const AffixOffer& offer : offers) {
      const Affix& affix = *offer.affix;
      out << TsvLine({affix.kind == AffixKind::Prefix ? "prefix" : "suffix", std::to_string(affix.index),
                      AffixTitle(affix), std::to_string(offer.roll.least), std::to_string(offer.roll.most),
                      std::to_string(affix.minLevel), AffixItemKindsText(affix.itemKinds), offer.leastText,
                      offer.mostText});
    }
    return Success;
  }
  for (const AffixOffer& offer : offers) {
    const Affix& affix = *offer.affix;
    // The to-hit range shares the column of the roll, as in "3..5, to hit 1..2", and only affixes
    // that have one show it.
    std::string rolls = RangeText(offer.roll);
    if (offer.toHit) rolls += ", to hit " + RangeText(*offer.toHit);
    char line[128];
    // The columns take 64 characters while every value fits its width; a longer value pushes the
    // rest to the right. snprintf stops at the buffer's 127 characters, so the texts, whose length
    // is not bounded here, are streamed after it.
    std::snprintf(line, sizeof line, "%-6s #%-3d %-18s %-22s level %-3d ",
                  affix.kind == AffixKind::Prefix ? "prefix" : "suffix", affix.index, AffixTitle(affix).c_str(),
                  rolls.c_str(), affix.minLevel);
    out << line << TextsOf(offer);
    // The item kinds are left out when a base was named, since each affix listed then goes on that
    // base.
    if (!request.base) out << "   (" << AffixItemKindsText(affix.itemKinds) << ")";
    out << '\n';
  }
  return Success;
}

// Declares the options at construction and runs the listing in Execute. CLI11 writes the parsed
// values into request_ through the references given to it here, so the object must stay alive and
// in place until the parsing is done.
class AffixesCommand : public Command {
 public:
  explicit AffixesCommand(CLI::App& program)
      : Command(program, "affixes",
                "The prefixes and suffixes of a game, or those it puts on a base item, with their rolls and lines") {
    CLI::App& command = Subcommand();
    AddGameOption(command, request_.game);
    // The option fills an std::optional, so leaving out --for stays distinct from any name given.
    // The pointer is kept for needs(), which makes --with-spell without --for an error of the
    // command line.
    CLI::Option* base =
        command.add_option("--for", request_.base, "Only those the game puts on this base item")->type_name("BASE");
    command.add_flag("--with-spell", request_.withSpell, "With --for a staff: those of a staff with a spell")
        ->needs(base);
    AddListShapeOptions(command, request_.json, request_.tsv, request_.names, "an array of the affixes");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override { return ListAffixes(request_, out); }

  // Filled by the parser, and only read by Execute.
  AffixesRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareAffixesCommand(CLI::App& program) { return std::make_unique<AffixesCommand>(program); }

}  // namespace kelvorn::cli
