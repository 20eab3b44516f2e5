#include <QApplication>

#include "Glavni.h"
#include "program.h"
#include "toolkit/application.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  toolkit::InstallUiFont(application);
  CreateWindows();
  Form1->show();
  const int result = application.exec();
  DestroyWindows();
  return result;
}
