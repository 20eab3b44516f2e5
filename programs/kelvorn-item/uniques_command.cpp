// uniques: the unique items of a game, with the base items they are made from and their powers.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

#include "game/base_items.h"
#include "game/making_lists.h"
#include "game/powers.h"
#include "game/uniques.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/game_option.h"
#include "programs/kelvorn-item/list_shape_options.h"
#include "programs/kelvorn-item/name_list.h"
#include "programs/kelvorn-item/tsv_lines.h"

namespace kelvorn::cli {

namespace {

struct UniquesRequest {
  ItemFormat game = ItemFormat::Itm;
  bool json = false;
  bool tsv = false;
  bool names = false;
};

// An absent range becomes null, so the key "roll" stays in each power's object.
nlohmann::ordered_json RangeJson(const std::optional<RollRange>& range) {
  if (!range) return nullptr;
  return {{"least", range->least}, {"most", range->most}};
}

// With names asked for it returns before any bases or rolls are looked up. Otherwise one loop
// serves the other shapes: TSV and text lines are written as each unique item is reached, while
// JSON is gathered and written at the end.
int ListUniques(const UniquesRequest& request, Output& out) {
  const ItemFormat game = request.game;
  const std::vector<Unique>& uniques = Uniques(game);
  if (request.names) {
    NameList names;
    for (const Unique& unique : uniques) names.Add(unique.name);
    out << names.Text();
    return Success;
  }
  // The headings must come before the loop, which writes its lines straight to the output. Their
  // order is that of the cells below.
  if (request.tsv) out << TsvLine({"index", "name", "minLevel", "value", "bases"});
  // Filled for JSON alone. It starts as an array, not as null, so a game without unique items
  // would still print "[]".
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Unique& unique : uniques) {
    const std::vector<std::int32_t> bases = BasesOfUnique(game, unique);
    // The rolls are matched to the powers by place: rolls[place] below belongs to
    // unique.powers[place], so the two must keep the same order and length.
    const std::vector<std::optional<RollRange>> rolls = UniqueRolls(game, unique);
    if (!request.json) {
      std::string baseNames;
      for (const std::int32_t base : bases) {
        // Gives "#4 Cap, #9 Helm" for two bases with those numbers and names. The lookup's result
        // is used without a test, so each number from BasesOfUnique must be a base item of this
        // same game.
        baseNames += (baseNames.empty() ? "" : ", ") + ("#" + std::to_string(base) + " ") +
                     std::string(BaseItemOf(base, game)->name);
      }
      if (request.tsv) {
        out << TsvLine({std::to_string(unique.index), std::string(unique.name), std::to_string(unique.minLevel),
                        std::to_string(unique.value), baseNames});
        continue;
      }
      char line[256];
      // The name is copied into a std::string because %s needs a text that ends in a zero byte.
      // The copy lives until the call is over, which is long enough.
      std::snprintf(line, sizeof line, "#%-4d %-28s level %-3d %6d gold   %s\n", unique.index,
                    std::string(unique.name).c_str(), unique.minLevel, unique.value, baseNames.c_str());
      out << line;
      continue;
    }
    nlohmann::ordered_json baseList = nlohmann::ordered_json::array();
    for (const std::int32_t base : bases) baseList.push_back({{"index", base}, {"name", BaseItemOf(base, game)->name}});
    nlohmann::ordered_json powers = nlohmann::ordered_json::array();
    for (std::size_t place = 0; place < unique.powers.size(); ++place) {
      const UniquePower& power = unique.powers[place];
      // The title depends on the game as well as on the power's number, so the game is passed
      // along. The two parameters are written as the table has them, beside the range worked out
      // from UniqueRolls.
      powers.push_back({{"power", PowerTitle(power.id, game)},
                        {"powerConstant", power.enumName},
                        {"param1", power.param1},
                        {"param2", power.param2},
                        {"roll", RangeJson(rolls[place])}});
    }
    list.push_back({{"index", unique.index},
                    {"name", unique.name},
                    {"minLevel", unique.minLevel},
                    {"value", unique.value},
                    {"bases", baseList},
                    {"powers", powers}});
  }
  // Written once after the loop, since the array is one document and is complete only now.
  if (request.json) out << list.dump(2) << '\n';
  return Success;
}

class UniquesCommand : public Command {
 public:
  explicit UniquesCommand(CLI::App& program)
      : Command(program, "uniques", "The unique items of a game, and the base items they are made from") {
    CLI::App& command = Subcommand();
    // The options write into request_, which starts as the Itm game with no shape chosen; Execute
    // then hands it to ListUniques.
    AddGameOption(command, request_.game);
    AddListShapeOptions(command, request_.json, request_.tsv, request_.names,
                        "an array of the unique items, with their powers");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override { return ListUniques(request_, out); }

  UniquesRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareUniquesCommand(CLI::App& program) { return std::make_unique<UniquesCommand>(program); }

}  // namespace kelvorn::cli
