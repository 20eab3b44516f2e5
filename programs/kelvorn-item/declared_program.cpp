/*
 * Builds the command line in one constructor: the program's own settings and options first, then
 * every declared command on the same CLI11 app. The options write into members of this object
 * while parsing, so it must stay alive and in place until the parse is over.
 */
#include "programs/kelvorn-item/declared_program.h"

#include "programs/kelvorn-item/declared_commands.h"

namespace kelvorn::cli {

namespace {

constexpr char footer[] = "Field names are those of `kelvorn-item fields`, in any case. See kelvorn-item(1).";

}  // namespace

DeclaredProgram::DeclaredProgram()
    : app("Shows, changes, converts, compares and checks Diablo (.itm) and Hellfire (.hif) item files, prints their "
          "item cards, draws their pictures from the game's own files, makes items as the game makes them, and "
          "rebuilds them from their seeds as the game does, and takes items out of the game's heroes and puts them "
          "back in.",
          "kelvorn-item") {
  app.set_version_flag("--version", "kelvorn-item " KELVORN_VERSION);
  app.require_subcommand(1);
  // Set before the commands are declared, since a CLI11 subcommand copies this setting from its
  // parent when it is created. It lets a program option follow the command's name.
  app.fallthrough();
  app.footer(footer);
  catalogueGiven =
      app.add_option(CatalogueOption, catalogue, "The catalogue whose entries show and card print")->type_name("PATH");
  app.add_flag("-q,--quiet", quiet, "Prints no notes on standard error, only errors; the exit status stays the same");
  for (const CommandDeclaration declare : DeclaredCommands) commands.push_back(declare(app));
}

}  // namespace kelvorn::cli
