#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QUrl>
#include <QFontMetricsF>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "support/qt_printers.h"
#include "support/modal.h"
#include "support/scripted_file_dialogs.h"
#include "toolkit/file_dialog.h"

namespace {

using toolkit::FileDialogMode;

// Pairs of a shown text and its patterns, all parted by "|"; several patterns for one text are
// parted by ";".
const char* const ItemFilter =
    "HellFire/Diablo Item Files (HIF/ITM)|*.hif;*.itm|Diablo Item Files (ITM)|*.itm|HellFire Item Files (HIF)|*.hif";

TEST(FileDialogs, ExecuteAsksTheDriverAndKeepsTheChosenPath) {
  ScriptedFileDialogs dialogs;
  toolkit::OpenDialog open;
  open.SetTitle("Open HIF or ITM file");
  open.SetFilter(ItemFilter);
  dialogs.PickNext("/tmp/x.hif");
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName(), "/tmp/x.hif");

  toolkit::SaveDialog save;
  save.SetFileName("/tmp/x.hif");
  // A cancelled dialog returns false and keeps the name it had, so a caller cannot take the return
  // of a name for a choice.
  dialogs.CancelNext();
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName(), "/tmp/x.hif");

  ASSERT_EQ(dialogs.Asked().size(), 2u);
  const toolkit::FileDialogRequest& first = dialogs.Asked()[0];
  EXPECT_EQ(first.mode, FileDialogMode::Open);
  EXPECT_EQ(first.title, "Open HIF or ITM file");
  EXPECT_EQ(first.filter, ItemFilter);
  EXPECT_EQ(first.fileName, "");
  EXPECT_EQ(dialogs.Asked()[1].mode, FileDialogMode::Save);
  EXPECT_EQ(dialogs.Asked()[1].fileName, "/tmp/x.hif");
}

// The real dialogs, in a folder of item files named as the games and their players name them. Qt's
// dialog keeps its state (column widths, folders visited) in the user's settings and starts from
// them: each test gets settings of its own, so that no test starts where another, or the user, left.
class QtFileDialogs : public testing::Test {
 protected:
  QtFileDialogs() : previous(toolkit::SetFileDialogDriver(nullptr)) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    for (const char* name : {"a.hif", "B.HIF", "c.Hif", "d.itm", "E.ITM", "f.txt", "hif", "g.hif.bak"}) {
      QFile file(folder.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
  }

  ~QtFileDialogs() override {
    toolkit::SetFileDialogDriver(previous);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

  // The path as bytes in the file system's encoding, the form in which the dialogs return names.
  std::string PathOf(const char* name) const { return QFile::encodeName(folder.filePath(name)).toStdString(); }

  // Runs Execute() and, inside the real dialog, `inside`.
  bool ExecuteWith(toolkit::FileDialog& dialog, const std::function<void(QFileDialog&)>& inside) {
    // Must be set up before Execute(), which does not return until the dialog has closed.
    DuringNextModal modal([&](QWidget& window) {
      auto* fileDialog = qobject_cast<QFileDialog*>(&window);
      if (fileDialog) {
        inside(*fileDialog);
      } else {
        ADD_FAILURE() << "The modal window is no file dialog.";
        // Closes the unexpected window, as Execute() would otherwise go on waiting.
        window.close();
      }
    });
    const bool chosen = dialog.Execute();
    EXPECT_TRUE(modal.Ran());
    return chosen;
  }

  toolkit::FileDialogDriver* previous;
  QTemporaryDir settings;
  QTemporaryDir folder;
};

// As the user's Enter or "Open"/"Save" does: QFileDialog's own checks run first.
void Accept(QDialog& dialog) { dialog.accept(); }

// The names of the folder that the dialog's list shows under its current filter. The list itself is
// filled by a background thread of Qt's file system model, on its own schedule, so the names are
// matched here with the model's own patterns and flags instead of read from a listing that may not
// have arrived yet.
QStringList Matched(QFileDialog& dialog, const QString& folder) {
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model) return {QStringLiteral("(no file system model)")};
  return QDir(folder).entryList(model->nameFilters(), model->filter() | QDir::Files, QDir::Name);
}

TEST_F(QtFileDialogs, FiltersShowTheirTextsAndMatchNamesInEitherCase) {
  toolkit::OpenDialog open;
  open.SetFilter(ItemFilter);
  open.SetFileName(PathOf("a.hif"));
  const QStringList expected[] = {
      {"B.HIF", "E.ITM", "a.hif", "c.Hif", "d.itm"},
      {"E.ITM", "d.itm"},
      {"B.HIF", "a.hif", "c.Hif"},
  };
  const bool chosen = ExecuteWith(open, [&](QFileDialog& dialog) {
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    QStringList texts;
    for (int i = 0; i < types->count(); ++i) texts << types->itemText(i);
    EXPECT_EQ(texts, (QStringList{"HellFire/Diablo Item Files (HIF/ITM)", "Diablo Item Files (ITM)",
                                  "HellFire Item Files (HIF)"}));
    // In an order that leaves the first filter and comes back to it.
    for (const int i : {1, 2, 0}) {
      dialog.selectNameFilter(dialog.nameFilters().value(i));
      EXPECT_EQ(types->currentIndex(), i);
      EXPECT_EQ(Matched(dialog, folder.path()), expected[i]) << "filter " << i;
    }
    dialog.reject();
  });
  EXPECT_FALSE(chosen);
  EXPECT_EQ(open.FileName(), PathOf("a.hif"));
}

TEST_F(QtFileDialogs, OpeningNeedsAnExistingFile) {
  toolkit::OpenDialog open;
  open.SetTitle("Open HIF or ITM file");
  const bool chosen = ExecuteWith(open, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Open HIF or ITM file");
    // Armed before the accept below, which blocks in the warning's own loop until the box is
    // closed.
    DuringNextModal warning([](QWidget& box) {
      EXPECT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
      box.close();
    });
    dialog.selectFile(folder.filePath("missing.hif"));
    Accept(dialog);
    EXPECT_TRUE(warning.Ran());
    // After the warning the dialog is still open, and a second try with an existing file can
    // succeed.
    EXPECT_TRUE(dialog.isVisible());
    dialog.selectFile(folder.filePath("B.HIF"));
    Accept(dialog);
  });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(open.FileName(), PathOf("B.HIF"));
}

TEST_F(QtFileDialogs, OfferTheFoldersOfTheRecentFilesAndOpenInTheNewestsWithoutAName) {
  QDir(folder.path()).mkdir("older");
  const std::string newest = PathOf("a.hif");
  const std::string older = PathOf("older/x.itm");
  toolkit::OpenDialog open;
  open.SetRecentFiles({newest, older, PathOf("B.HIF")});
  EXPECT_FALSE(ExecuteWith(open, [&](QFileDialog& dialog) {
    const QStringList folders{folder.path(), folder.filePath("older")};
    EXPECT_EQ(dialog.history(), folders);
    EXPECT_EQ(dialog.directory().absolutePath(), folder.path());
    for (const QString& place : folders)
      EXPECT_TRUE(dialog.sidebarUrls().contains(QUrl::fromLocalFile(place))) << place.toStdString();
    const auto* files = dialog.findChild<QComboBox*>("recentFilesCombo");
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->count(), 3);
    EXPECT_EQ(files->itemText(0), QString::fromStdString(newest));
    dialog.reject();
  }));
}

TEST_F(QtFileDialogs, SavingAsksBeforeReplacingAndAddsNoExtension) {
  toolkit::SaveDialog save;
  save.SetFilter("HellFire Item File (HIF)|*.hif");
  save.SetFileName(PathOf("a.hif"));
  EXPECT_TRUE(ExecuteWith(save, [&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.filePath("a.hif")});
    EXPECT_EQ(dialog.findChild<QComboBox*>("recentFilesCombo"), nullptr) << "no recent files, no list";
    DuringNextModal question([](QWidget& box) {
      auto* message = qobject_cast<QMessageBox*>(&box);
      ASSERT_NE(message, nullptr);
      message->button(QMessageBox::Yes)->click();
    });
    Accept(dialog);
    EXPECT_TRUE(question.Ran());
  }));
  EXPECT_EQ(save.FileName(), PathOf("a.hif"));

  EXPECT_TRUE(ExecuteWith(save, [&](QFileDialog& dialog) {
    dialog.selectFile(folder.filePath("new"));
    Accept(dialog);
  }));
  EXPECT_EQ(save.FileName(), PathOf("new"));
}

TEST_F(QtFileDialogs, ADefaultExtensionGoesOnANameWithoutOneBeforeTheQuestionAboutReplacing) {
  toolkit::SaveDialog save;
  save.SetFilter("PNG picture|*.png");
  save.SetDefaultExtension("png");
  EXPECT_TRUE(ExecuteWith(save, [&](QFileDialog& dialog) {
    dialog.selectFile(folder.filePath("card"));
    Accept(dialog);
  }));
  EXPECT_EQ(save.FileName(), PathOf("card.png"));

  QFile existing(folder.filePath("card.png"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  EXPECT_FALSE(ExecuteWith(save, [&](QFileDialog& dialog) {
    dialog.selectFile(folder.filePath("card"));
    DuringNextModal question([](QWidget& box) {
      auto* message = qobject_cast<QMessageBox*>(&box);
      ASSERT_NE(message, nullptr);
      message->button(QMessageBox::No)->click();
    });
    Accept(dialog);
    EXPECT_TRUE(question.Ran()) << "card.png is replaced without asking";
    dialog.reject();
  }));

  EXPECT_TRUE(ExecuteWith(save, [&](QFileDialog& dialog) {
    dialog.selectFile(folder.filePath("card.jpeg"));
    Accept(dialog);
  }));
  EXPECT_EQ(save.FileName(), PathOf("card.jpeg"));
}

TEST_F(QtFileDialogs, TheListOpensWithRoomForEveryTextOfItsColumns) {
  QFile item(folder.filePath("SWORD.HIF"));
  ASSERT_TRUE(item.open(QIODevice::WriteOnly));
  item.write(QByteArray(400, '\0'));
  // A date with the widest of its kind: two-digit day and hour.
  ASSERT_TRUE(item.setFileTime(QDateTime(QDate(2026, 12, 24), QTime(23, 59, 52)), QFileDevice::FileModificationTime));
  item.close();
  toolkit::OpenDialog open;
  open.SetFilter(ItemFilter);
  open.SetFileName(PathOf("SWORD.HIF"));
  ExecuteWith(open, [&](QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>();
    ASSERT_NE(list, nullptr);
    const QFileInfo file(item.fileName());
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // What the dialog's file system model shows of the file in the size, type and date columns.
    const std::pair<int, QString> shown[] = {
        {1, QLocale::system().formattedDataSize(file.size())},
        {2, model->type(model->index(file.filePath()))},
        {3, QLocale::system().toString(file.lastModified(), QLocale::ShortFormat)},
    };
    // An item view draws its text inside the focus frame's margin, and cuts what is wider than the
    // room left, by any fraction of a pixel.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const QFontMetricsF metrics(list->font());
    const QHeaderView* header = list->header();
    for (const auto& [column, text] : shown) {
      EXPECT_GE(header->sectionSize(column) - margins, metrics.horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_LE(header->length(), list->viewport()->width()) << "the last columns are out of view";
    dialog.reject();
  });
}

// The files that a watch on the folder saw opened since the last call, by name.
class OpenedFiles {
 public:
  explicit OpenedFiles(const QString& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
  }
  OpenedFiles(const OpenedFiles&) = delete;
  OpenedFiles& operator=(const OpenedFiles&) = delete;
  ~OpenedFiles() { ::close(watch_); }

  bool Watching() const { return watch_ >= 0; }
  QStringList Names() {
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = ::read(watch_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // Events of the folder itself carry no name.
        if (event->len > 0 && !names.contains(QString::fromUtf8(event->name))) names << event->name;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int watch_;
};

// Qt's own icons and types read the start of a file whose name they do not know, which an item
// file's is; a file on a stalled mount froze the dialog so. Once the dialog has shown every file of
// the folder with its type, none of them has been opened.
TEST_F(QtFileDialogs, ListFilesWithoutOpeningThem) {
  OpenedFiles opened(folder.path());
  ASSERT_TRUE(opened.Watching());
  toolkit::OpenDialog open;
  toolkit::SaveDialog save;
  for (const auto& [mode, dialog] : {std::pair<const char*, toolkit::FileDialog*>{"open", &open}, {"save", &save}}) {
    dialog->SetFileName(PathOf("a.hif"));
    ExecuteWith(*dialog, [&](QFileDialog& shown) {
      auto* model = shown.findChild<QFileSystemModel*>();
      ASSERT_NE(model, nullptr);
      const auto typed = [&] {
        for (const char* name : {"a.hif", "B.HIF", "d.itm", "hif"}) {
          if (model->type(model->index(folder.filePath(name))).isEmpty()) return false;
        }
        return true;
      };
      EXPECT_TRUE(QTest::qWaitFor(typed, 20000)) << mode << ": the dialog never showed the types of the files";
      EXPECT_EQ(opened.Names(), QStringList{}) << mode;
      shown.reject();
    });
  }
}

}  // namespace
