// spells: the spells of a game that new puts on a staff (--spell, with its charges) or into a book.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "game/making_lists.h"
#include "game/spells.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_option.h"
#include "programs/kelvorn-item/list_shape_options.h"
#include "programs/kelvorn-item/name_list.h"
#include "programs/kelvorn-item/tsv_lines.h"

namespace kelvorn::cli {

namespace {

struct SpellsRequest {
  ItemFormat game = ItemFormat::Itm;
  bool json = false;
  bool tsv = false;
  bool names = false;
};

// SpellChoices makes an entry just for a spell that one of the two lists offers, so at least one
// of staff and book is set.
struct SpellChoice {
  std::string name;
  std::optional<SpellOffer> staff;
  std::optional<SpellOffer> book;
};

// Each spell once, by its number, with what a staff and a book of it take.
std::map<std::int32_t, SpellChoice> SpellChoices(ItemFormat game) {
  // The map's order by spell number is the order of the output in each shape, whatever order the
  // two lists have.
  std::map<std::int32_t, SpellChoice> choices;
  for (const SpellOffer& offer : StaffSpells(game)) {
    SpellChoice& choice = choices[offer.spell];
    choice.name = std::string(offer.name);
    choice.staff = offer;
  }
  // A spell already met among the staffs is found again by its number and gains its book here, so
  // it stays one entry with both offers. A spell for books alone gets a new entry whose staff
  // stays empty.
  for (const SpellOffer& offer : BookSpells(game)) {
    SpellChoice& choice = choices[offer.spell];
    choice.name = std::string(offer.name);
    choice.book = offer;
  }
  return choices;
}

// Gives the constant's name from the first row with this number, or an empty text where no row has
// it.
std::string_view SpellConstant(std::int32_t spell) {
  for (const Spell& row : Spells()) {
    if (row.id == spell) return row.enumName;
  }
  return {};
}

std::string LevelText(const std::optional<SpellOffer>& offer) { return offer ? std::to_string(offer->level) : ""; }

// Names are tested first, then JSON, and each returns at once. What is left is a line per spell,
// as TSV or as text for people.
int ListSpells(const SpellsRequest& request, Output& out) {
  const std::map<std::int32_t, SpellChoice> choices = SpellChoices(request.game);
  if (request.names) {
    NameList names;
    for (const auto& [spell, choice] : choices) names.Add(choice.name);
    out << names.Text();
    return Success;
  }
  if (request.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [spell, choice] : choices) {
      // A spell that no staff takes keeps the key with null, so each object of the array has the
      // same keys. The book below is treated alike.
      nlohmann::ordered_json staff = nullptr;
      if (choice.staff) {
        staff = {{"level", choice.staff->level},
                 {"charges", {{"least", choice.staff->charges.least}, {"most", choice.staff->charges.most}}}};
      }
      nlohmann::ordered_json book = nullptr;
      if (choice.book) book = {{"level", choice.book->level}};
      list.push_back({{"index", spell},
                      {"name", choice.name},
                      {"constant", SpellConstant(spell)},
                      {"staff", staff},
                      {"book", book}});
    }
    out << list.dump(2) << '\n';
    return Success;
  }
  if (request.tsv) out << TsvLine({"index", "name", "staffLevel", "chargesLeast", "chargesMost", "bookLevel"});
  for (const auto& [spell, choice] : choices) {
    if (request.tsv) {
      // Missing offers give empty cells rather than fewer cells, so the columns stay under their
      // headings: a spell for books alone has three empty cells between its name and its book
      // level.
      out << TsvLine({std::to_string(spell), choice.name, LevelText(choice.staff),
                      choice.staff ? std::to_string(choice.staff->charges.least) : "",
                      choice.staff ? std::to_string(choice.staff->charges.most) : "", LevelText(choice.book)});
      continue;
    }
    std::string uses;
    if (choice.staff) {
      uses = "staff from level " + std::to_string(choice.staff->level) + ", " +
             std::to_string(choice.staff->charges.least) + ".." + std::to_string(choice.staff->charges.most) +
             " charges";
    }
    // The separator is chosen before the book's words are added, so it stands just between two
    // uses: "staff from level 3, 20..40 charges; book from level 5", but "book from level 5"
    // alone.
    if (choice.book) uses += (uses.empty() ? "" : "; ") + std::string("book from level ") + LevelText(choice.book);
    char line[160];
    // The number and the name are padded on the right so that the uses line up: spell 7 prints as
    // "#7" with two more spaces of padding. A name longer than 20 characters is not cut but pushes
    // the uses to the right.
    std::snprintf(line, sizeof line, "#%-3d %-20s %s\n", spell, choice.name.c_str(), uses.c_str());
    out << line;
  }
  return Success;
}

class SpellsCommand : public Command {
 public:
  explicit SpellsCommand(CLI::App& program)
      : Command(program, "spells", "The spells of a game that `new` puts on a staff or into a book") {
    CLI::App& command = Subcommand();
    // The helpers get the fields of request_ themselves, so request_ must live as long as the
    // parser may write to them. Execute passes it on once parsing is done.
    AddGameOption(command, request_.game);
    AddListShapeOptions(command, request_.json, request_.tsv, request_.names, "an array of the spells");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override { return ListSpells(request_, out); }

  SpellsRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareSpellsCommand(CLI::App& program) { return std::make_unique<SpellsCommand>(program); }

}  // namespace kelvorn::cli
