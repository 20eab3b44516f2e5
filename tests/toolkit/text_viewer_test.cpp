#include <QTextBlock>
#include <QTextLayout>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/qt_printers.h"
#include "toolkit/form.h"
#include "toolkit/text_viewer.h"

namespace {

class TextViewers : public testing::Test {
 protected:
  std::string Write(const char* name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QFile::encodeName(file.fileName()).toStdString();
  }

  QTemporaryDir folder;
  toolkit::Form form;
  toolkit::TextViewer viewer{&form, 8, 8, 521, 305};
};

TEST_F(TextViewers, ShowWindowsTextFilesInTheEastEuropeanCodePage) {
  viewer.LoadFromFile(Write("Help.txt", "Prvi \x9A\xE8\r\nDrugi\rTre\xE6i\n"));
  EXPECT_EQ(viewer.toPlainText(), QString::fromUtf8("Prvi \u0161\u010D\nDrugi\nTre\u0107i\n"));
  viewer.LoadFromFile(Write("Other.txt", "Replaced"));
  EXPECT_EQ(viewer.toPlainText(), "Replaced");
}

TEST_F(TextViewers, AFileThatCannotBeReadLeavesNoText) {
  for (const std::string& path : {folder.filePath("missing.txt").toStdString(), folder.path().toStdString()}) {
    viewer.LoadFromFile(Write("Help.txt", "Old text"));
    try {
      viewer.LoadFromFile(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "Cannot open file " + path);
    }
    EXPECT_EQ(viewer.toPlainText(), "");
  }
}

TEST_F(TextViewers, AreReadOnlyAndWrapAtTheirWidth) {
  EXPECT_TRUE(viewer.isReadOnly());
  form.show();
  const QByteArray word(40, 'w');
  viewer.LoadFromFile(Write("Help.txt", word + ' ' + word + ' ' + word));
  EXPECT_GT(viewer.document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0);
  EXPECT_TRUE(viewer.horizontalScrollBar()->isVisible());
  EXPECT_TRUE(viewer.verticalScrollBar()->isVisible());
}

}  // namespace
