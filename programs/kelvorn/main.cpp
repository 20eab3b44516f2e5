#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "windows/Glavni.h"
#include "windows/kelvorn_version.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"

using namespace kelvorn;

namespace {

// The item file named on the command line, if any; --help, --version and a wrong command line end
// the program here, as the command-line conventions have it (a usage error exits with 2).
std::optional<std::string> ItemFileOfCommandLine(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Editor for the item files of Diablo (.ITM) and Hellfire (.HIF).");
  parser.addHelpOption();
  parser.addVersionOption();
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
  if (files.isEmpty()) return std::nullopt;
  return QFile::encodeName(files.front()).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("kelvorn");
  QApplication::setApplicationVersion(KELVORN_VERSION);
  const std::optional<std::string> itemFile = ItemFileOfCommandLine(application);

  toolkit::InstallUiFont(application);
  CreateWindows();
  Form1->show();
  if (itemFile) LoadAtStart(*itemFile);
  const int result = application.exec();
  DestroyWindows();
  return result;
}
