// bases: the base items a game makes items of, for choosing one for `new`.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

#include "game/base_items.h"
#include "game/item_types.h"
#include "game/making_lists.h"
#include "game/uniques.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_option.h"
#include "programs/kelvorn-item/list_shape_options.h"
#include "programs/kelvorn-item/name_list.h"
#include "programs/kelvorn-item/tsv_lines.h"

namespace kelvorn::cli {

namespace {

// The defaults stand for options not given. The three flags choose the form of the list, and with
// all of them false it is the aligned table.
struct BasesRequest {
  ItemFormat game = ItemFormat::Itm;
  bool json = false;
  bool tsv = false;
  bool names = false;
};

// The level is left out for a base that never drops; the JSON and TSV forms still give its
// minLevel.
std::string DropText(const BaseItem& base) {
  if (base.dropRate == DropRate::Never) return "never dropped";
  return "dropped from level " + std::to_string(base.minMonsterLevel);
}

// Starts from an explicit array so that a base without uniques gives [] and not null, which a
// default-made JSON value would be.
nlohmann::ordered_json UniqueNames(ItemFormat game, std::int32_t base) {
  nlohmann::ordered_json names = nlohmann::ordered_json::array();
  for (const std::int32_t unique : UniquesFor(game, base)) names.push_back(UniqueOf(unique, game)->name);
  return names;
}

// A form returns once it is written, so the first match wins: names, then JSON, then TSV, else the
// table. Indexes are looked up for the same game that MakeableBases listed them for, and the
// lookups are dereferenced on the strength of that.
int ListBases(const BasesRequest& request, Output& out) {
  const std::vector<std::int32_t> bases = MakeableBases(request.game);
  if (request.names) {
    NameList names;
    for (const std::int32_t index : bases) names.Add(BaseItemOf(index, request.game)->name);
    out << names.Text();
    return Success;
  }
  if (request.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::int32_t index : bases) {
      const BaseItem& base = *BaseItemOf(index, request.game);
      const ItemTypeNames itemType = ItemTypeNamesOf(base.itemType);
      // ordered_json keeps insertion order, so the keys print in the order written here.
      list.push_back({{"index", index},
                      {"name", base.name},
                      {"constant", base.enumName},
                      {"shortName", base.shortName},
                      {"itemType", itemType.words},
                      {"itemTypeConstant", itemType.constant},
                      {"uniques", UniqueNames(request.game, index)},
                      {"uniqueBaseTypeConstant", base.uniqueBaseType},
                      {"dropped", base.dropRate != DropRate::Never},
                      {"minLevel", base.minMonsterLevel},
                      {"value", base.value}});
    }
    out << list.dump(2) << '\n';
    return Success;
  }
  if (request.tsv) {
    out << TsvLine({"index", "name", "dropped", "minLevel", "value"});
    for (const std::int32_t index : bases) {
      const BaseItem& base = *BaseItemOf(index, request.game);
      out << TsvLine({std::to_string(index), std::string(base.name), base.dropRate != DropRate::Never ? "yes" : "no",
                      std::to_string(base.minMonsterLevel), std::to_string(base.value)});
    }
    return Success;
  }
  for (const std::int32_t index : bases) {
    const BaseItem& base = *BaseItemOf(index, request.game);
    char line[128];
    // The name is padded to 28 bytes but not cut, so a longer one pushes the rest right; index 7
    // prints as "#7" and four spaces. The temporary strings behind c_str() last until the call
    // ends.
    std::snprintf(line, sizeof line, "#%-4d %-28s %s\n", index, std::string(base.name).c_str(), DropText(base).c_str());
    out << line;
  }
  return Success;
}

class BasesCommand : public Command {
 public:
  explicit BasesCommand(CLI::App& program)
      : Command(program, "bases", "The base items of a game that `new` makes items of") {
    CLI::App& command = Subcommand();
    // The options fill request_ when the command line is parsed, after this constructor has run,
    // so the object must still be alive then.
    AddGameOption(command, request_.game);
    AddListShapeOptions(command, request_.json, request_.tsv, request_.names, "an array of the base items");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override { return ListBases(request_, out); }

  BasesRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareBasesCommand(CLI::App& program) { return std::make_unique<BasesCommand>(program); }

}  // namespace kelvorn::cli
