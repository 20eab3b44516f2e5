// kelvorn-item: the item files of the editor from the shell, one command per job.

#include <CLI/CLI.hpp>

#include "files/file_errors.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/default_catalogue.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/report.h"

using namespace kelvorn::cli;

namespace {

struct CommandLine {
  std::string catalogue = DefaultCataloguePath();
  ShowRequest show;
  CardRequest card;
  std::string file;
  std::vector<std::string> fields;
  SetRequest set;
  std::string first;
  std::string second;
  std::vector<std::string> files;
};

constexpr char footer[] = "Field names are those of `kelvorn-item fields`, in any case. See kelvorn-item(1).";

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  CLI::App app(
      "Shows, changes, converts, compares and checks Diablo (.itm) and Hellfire (.hif) item files, and prints "
      "their item cards.",
      "kelvorn-item");
  app.set_version_flag("--version", "kelvorn-item " KELVORN_VERSION);
  app.require_subcommand(1);
  app.fallthrough();
  app.footer(footer);
  app.add_option("--catalogue", line.catalogue, "The catalogue whose entries show prints")->type_name("PATH");

  CLI::App* show =
      app.add_subcommand("show", "Every field of each item: offset, size, bytes, text, and the entry of --catalogue");
  show->add_flag("--json", line.show.json, "One JSON document: an array of the items");
  show->add_option("FILE", line.show.files, "Item files")->type_name("")->required();

  CLI::App* card = app.add_subcommand(
      "card", "The item card: each item as the game shows it, with notes where the game will surprise");
  card->add_flag("--json", line.card.json, "One JSON document: an array of the cards");
  card->add_option("FILE", line.card.files, "Item files")->type_name("")->required();

  CLI::App* get = app.add_subcommand("get", "The texts of fields, one a line, as the editor shows them");
  get->add_option("FILE", line.file, "An item file")->type_name("")->required();
  get->add_option("FIELD", line.fields, "Field names")->type_name("")->required();

  CLI::App* set = app.add_subcommand("set", "Stores texts into fields as the editor's save does");
  set->add_flag("--dry-run", line.set.dryRun, "Prints each field that would change and writes nothing");
  set->add_option("-o,--output", line.set.output, "Writes the changed item to OUT, not to FILE")->type_name("OUT");
  set->add_option("FILE", line.set.file, "An item file")->type_name("")->required();
  set->add_option("FIELD=TEXT", line.set.assignments, "Assignments, all checked before anything is written")
      ->type_name("")
      ->required();

  CLI::App* convert =
      app.add_subcommand("convert", "Turns an item into the other format, as the conversion window does");
  convert->add_option("IN", line.first, "The item file to convert")->type_name("")->required();
  convert->add_option("OUT", line.second, "The item file to write; its name tells the other format")
      ->type_name("")
      ->required();

  CLI::App* diff = app.add_subcommand("diff", "Compares two items field by field; exit 1 when they differ");
  diff->add_option("A", line.first, "An item file")->type_name("")->required();
  diff->add_option("B", line.second, "Another item file, of either format")->type_name("")->required();

  CLI::App* check =
      app.add_subcommand("check", "Names every field an unchanged trip through the editor would change");
  check->add_option("FILE", line.files, "Item files")->type_name("")->required();

  CLI::App* fields = app.add_subcommand("fields", "The fields: name, HIF offset, ITM offset, size");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? Success : UsageFailure;
  }

  Output out;
  int status = Success;
  try {
    if (show->parsed()) {
      line.show.catalogue = line.catalogue;
      status = ShowItems(line.show, out);
    } else if (card->parsed()) {
      status = PrintCards(line.card, out);
    } else if (get->parsed()) {
      status = GetFields(line.file, line.fields, out);
    } else if (set->parsed()) {
      status = SetFields(line.set, out);
    } else if (convert->parsed()) {
      status = ConvertItem(line.first, line.second);
    } else if (diff->parsed()) {
      status = DiffItems(line.first, line.second, out);
    } else if (check->parsed()) {
      status = CheckItems(line.files, out);
    } else if (fields->parsed()) {
      status = ListFields(out);
    }
  } catch (const UsageError& error) {
    out.Flush();
    ReportError(error.what());
    return UsageFailure;
  }
  if (!out.Flush()) {
    ReportError("standard output: " + std::string(kelvorn::FileError(out.ErrorNumber(), "").what()));
    return Failure;
  }
  return status;
}
