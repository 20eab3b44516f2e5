/*
 * Starts the editor, runs its event loop and takes its windows down again. The program's name is
 * set before the command line is read, as messages begin with it, and the command line before
 * QApplication, as it may end the program without a display.
 */
#include <QApplication>
#include <optional>
#include <string>

#include "windows/Glavni.h"
#include "windows/item_pictures.h"
#include "windows/kelvorn_version.h"
#include "programs/kelvorn/command_line.h"
#include "programs/kelvorn/desktop_identity.h"
#include "programs/kelvorn/program.h"
#include "toolkit/application.h"
#include "toolkit/window_places.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(KELVORN_PROGRAM_NAME);
  QCoreApplication::setApplicationVersion(KELVORN_VERSION);
  const CommandLine commandLine = ReadCommandLine(argc, argv);

  QApplication application(argc, argv);

  toolkit::InstallUiFont(application);
  SetDesktopIdentity();
  toolkit::KeepWindowPlaces(true);
  CreateMainWindow();
  // Comes after CreateMainWindow, which makes Pictures, and before the window is shown, so no
  // picture is looked for elsewhere first.
  if (commandLine.gameFiles) Pictures->LookOnlyIn(*commandLine.gameFiles);
  ShowMainWindowFirst();
  if (commandLine.itemFile) LoadAtStart(*commandLine.itemFile);
  const int result = application.exec();
  // The windows must go while application still exists, so they are deleted here and not left to
  // the program's end.
  DestroyWindows();
  return result;
}
