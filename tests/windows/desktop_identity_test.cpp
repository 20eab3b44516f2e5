// How the desktop knows the editor's windows: the menu entry they belong to and their icon, the
// installed one where a data folder's hicolor theme has it, else the one shipped inside the program.

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "programs/kelvorn/desktop_identity.h"
#include "windows/Nepoznati.h"
#include "window_fixture.h"

namespace {

// The colour in the middle of the window's icon, drawn at the installed size.
QColor IconMiddle(const QWidget& window) {
  const QImage image = window.windowIcon().pixmap(QSize(48, 48)).toImage();
  return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// For a while, the data folders of a desktop whose only data folder is `folder`.
class DataFoldersIn {
 public:
  explicit DataFoldersIn(const QString& folder) {
    for (Setting& setting : settings_) {
      setting.wasSet = qEnvironmentVariableIsSet(setting.name);
      setting.value = qgetenv(setting.name);
      qputenv(setting.name, folder.toUtf8());
    }
  }
  ~DataFoldersIn() {
    for (const Setting& setting : settings_) {
      if (setting.wasSet) {
        qputenv(setting.name, setting.value);
      } else {
        qunsetenv(setting.name);
      }
    }
  }
  DataFoldersIn(const DataFoldersIn&) = delete;
  DataFoldersIn& operator=(const DataFoldersIn&) = delete;

 private:
  struct Setting {
    const char* name;
    bool wasSet = false;
    QByteArray value;
  };
  Setting settings_[2] = {{"XDG_DATA_HOME", false, {}}, {"XDG_DATA_DIRS", false, {}}};
};

class DesktopIdentity : public kelvorn::WindowTest {};

TEST_F(DesktopIdentity, TheWindowsBelongToTheMenuEntryAndCarryTheInstalledIconOrTheShippedOne) {
  SetDesktopIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), KELVORN_APP_ID);
  const QColor shipped = IconMiddle(*Form1);
  ASSERT_TRUE(shipped.isValid()) << "no icon without an installed one";

  QTemporaryDir data;
  const QString apps = data.filePath("icons/hicolor/48x48/apps");
  ASSERT_TRUE(QDir().mkpath(apps));
  QImage installed(48, 48, QImage::Format_RGB32);
  installed.fill(QColor(0x12, 0x34, 0x56));
  ASSERT_NE(installed.pixelColor(24, 24), shipped);
  ASSERT_TRUE(installed.save(apps + "/" KELVORN_APP_ID ".png"));
  const DataFoldersIn folders(data.path());
  SetDesktopIdentity();
  EXPECT_EQ(IconMiddle(*Form1), installed.pixelColor(24, 24));
  EXPECT_EQ(IconMiddle(*Form4), installed.pixelColor(24, 24));
}

}  // namespace
