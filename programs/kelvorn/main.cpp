#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "windows/Glavni.h"
#include "windows/item_pictures.h"
#include "windows/kelvorn_version.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"

using namespace kelvorn;

namespace {

struct CommandLine {
  std::optional<std::string> itemFile;
  std::optional<std::string> gameFiles;
};

// What the command line asks for; --help, --version and a wrong command line end the program here,
// as the command-line conventions have it (a usage error exits with 2).
CommandLine ReadCommandLine(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Editor for the item files of Diablo (.ITM) and Hellfire (.HIF).");
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption gameFiles(
      "game-files",
      "Where the game's archives are, for the items' pictures: a folder, or DIABDAT.MPQ or hellfire.mpq. "
      "Looked in alone, for this run, instead of the place chosen in the item card window.",
      "DIR");
  parser.addOption(gameFiles);
  parser.addPositionalArgument("FILE", "An item file to load at start, as the Load button would.", "[FILE]");
  if (!parser.parse(application.arguments())) {
    std::fprintf(stderr, "kelvorn: %s\n", qPrintable(parser.errorText()));
    std::exit(2);
  }
  if (parser.isSet("help")) parser.showHelp(0);
  if (parser.isSet("version")) parser.showVersion();
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fprintf(stderr, "kelvorn: one item file at most; see kelvorn --help\n");
    std::exit(2);
  }
  CommandLine commandLine;
  if (!files.isEmpty()) commandLine.itemFile = QFile::encodeName(files.front()).toStdString();
  if (parser.isSet(gameFiles)) commandLine.gameFiles = QFile::encodeName(parser.value(gameFiles)).toStdString();
  return commandLine;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("kelvorn");
  QApplication::setApplicationVersion(KELVORN_VERSION);
  const CommandLine commandLine = ReadCommandLine(application);

  toolkit::InstallUiFont(application);
  CreateWindows();
  if (commandLine.gameFiles) Pictures->LookOnlyIn(*commandLine.gameFiles);
  Form1->show();
  if (commandLine.itemFile) LoadAtStart(*commandLine.itemFile);
  const int result = application.exec();
  DestroyWindows();
  return result;
}
