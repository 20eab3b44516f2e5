// oils: the kinds of Hellfire's oil that new makes of the base item Oil (--oil).

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

#include "game/oils.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/list_shape_options.h"
#include "programs/kelvorn-item/name_list.h"
#include "programs/kelvorn-item/tsv_lines.h"

namespace kelvorn::cli {

namespace {

struct OilsRequest {
  bool json = false;
  bool tsv = false;
  bool names = false;
};

// The shapes are tried in the order names, JSON, TSV, aligned text. The parser refuses --json with
// --tsv only, so --json --names prints the names.
int ListOils(const OilsRequest& request, Output& out) {
  if (request.names) {
    NameList names;
    for (const Oil& oil : Oils()) names.Add(oil.name);
    out << names.Text();
    return Success;
  }
  if (request.json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Oil& oil : Oils()) {
      // Since each inner pair starts with a string, nlohmann builds an object from the list, and
      // the ordered type keeps the members in this order.
      list.push_back({{"index", oil.index},
                      {"name", oil.name},
                      {"constant", oil.miscName},
                      {"minLevel", oil.level},
                      {"value", oil.value}});
    }
    out << list.dump(2) << '\n';
    return Success;
  }
  // The headings must match the columns of the rows below in number and order. The constant
  // appears in the JSON alone.
  if (request.tsv) out << TsvLine({"index", "name", "minLevel", "value"});
  for (const Oil& oil : Oils()) {
    if (request.tsv) {
      out << TsvLine(
          {std::to_string(oil.index), std::string(oil.name), std::to_string(oil.level), std::to_string(oil.value)});
      continue;
    }
    char line[128];
    // The copy gives %s the closing null it needs, and lives until the call is over. Widths are
    // minimums, so a name past 24 characters shifts its row; snprintf cuts the line at 127.
    std::snprintf(line, sizeof line, "#%-3d %-24s level %-3d %6d gold\n", oil.index, std::string(oil.name).c_str(),
                  oil.level, oil.value);
    out << line;
  }
  return Success;
}

class OilsCommand : public Command {
 public:
  explicit OilsCommand(CLI::App& program) : Command(program, "oils", "The kinds of Hellfire's oil that `new` makes") {
    CLI::App& command = Subcommand();
    AddListShapeOptions(command, request_.json, request_.tsv, request_.names, "an array of the oils");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override { return ListOils(request_, out); }

  OilsRequest request_;
};

}  // namespace

// The parser writes into the returned object's flags, so it must outlive the parse.
std::unique_ptr<Command> DeclareOilsCommand(CLI::App& program) { return std::make_unique<OilsCommand>(program); }

}  // namespace kelvorn::cli
