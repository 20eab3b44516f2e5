#include "programs/kelvorn/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

CommandLine ReadCommandLine(int argc, char* argv[]) {
  // A core application needs no display; it hands the parser the arguments and the name the
  // program was started by, for the usage line, and is gone again before the editor makes its own.
  const QCoreApplication application(argc, argv);
  // Messages start with the program's name (set by main, before the command line is read).
  const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
  QCommandLineParser parser;
  parser.setApplicationDescription("Editor for the item files of Diablo (.ITM) and Hellfire (.HIF).");
  // Our own help option rather than Qt's, which adds --help-all for Qt's window-system options:
  // those are not read here, and the editor refuses them as it refuses any other unknown option.
  const QCommandLineOption help({"h", "help"}, "Print a summary of the command line and exit.");
  const QCommandLineOption version({"v", "version"}, "Print the program's name and version and exit.");
  const QCommandLineOption gameFiles(
      "game-files",
      "Where the game's archives are, for the items' pictures: a folder, or DIABDAT.MPQ or hellfire.mpq. "
      "Looked in alone, for this run, instead of the place chosen in the item card window.",
      "DIR");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(gameFiles);
  parser.addPositionalArgument("FILE", "An item file to load at start, as the Load button would.", "[FILE]");
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "%s: %s\n", program.constData(), qPrintable(parser.errorText()));
    std::exit(2);
  }
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    std::fprintf(stderr, "%s: one item file at most; see %s --help\n", program.constData(), program.constData());
    std::exit(2);
  }
  CommandLine commandLine;
  if (!files.isEmpty()) commandLine.itemFile = QFile::encodeName(files.front()).toStdString();
  if (parser.isSet(gameFiles)) commandLine.gameFiles = QFile::encodeName(parser.value(gameFiles)).toStdString();
  return commandLine;
}
