#include <QApplication>
#include <optional>
#include <string>

#include "windows/Glavni.h"
#include "windows/kelvorn_version.h"
#include "programs/kelvorn/command_line.h"
#include "programs/kelvorn/desktop_identity.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(KELVORN_PROGRAM_NAME);
  QCoreApplication::setApplicationVersion(KELVORN_VERSION);
  const std::optional<std::string> itemFile = ItemFileOfCommandLine(argc, argv);

  QApplication application(argc, argv);

  toolkit::InstallUiFont(application);
  SetDesktopIdentity();
  CreateWindows();
  Form1->show();
  if (itemFile) LoadAtStart(*itemFile);
  const int result = application.exec();
  DestroyWindows();
  return result;
}
