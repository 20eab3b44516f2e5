// Opening an item without the open dialog: named on the command line, or dropped on the window.

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "window_fixture.h"

using namespace kelvorn;

namespace {

// Checks how the main window takes an item that reaches it without the open dialog. The tests
// write item files into a temporary folder, then either name one at start or send the window the
// enter and drop events of a file manager's drag. Both ways leave work for the event loop, so the
// helpers turn it once before a test looks at the result. DropOnly leaves that turn out, to show
// what the drag's source is told before the window acts. Results are read from Form1, its document
// and the recorded messages and dialogs.
class OpeningFromTheDesktop : public WindowTest {
 protected:
  // Runs the start's load as the program does, once its event loop is going.
  static void LoadAtStartAndWait(const std::string& path) {
    LoadAtStart(path);
    QCoreApplication::processEvents();
  }

  // How the window answered a drop when the drop event returned to the drag's source.
  struct DropAnswer {
    bool accepted;
    Qt::DropAction action;
  };

  // Drops as a file manager does: its drag offers copy, move and link, and Shift, held by the user,
  // proposes a move.
  static DropAnswer DropOnly(QWidget& target, const QList<QUrl>& urls) {
    // The drag's data lives only until this function returns, so the window has to take the
    // addresses from it during the drop event, not later when it loads the file.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(target.width() / 2, target.height() / 2);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // The enter goes first because Qt gives a drop to the widget that accepted the entering drag,
    // which may be a parent of the target.
    QCoreApplication::sendEvent(&target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Guards the setup: without a proposed move, an answer of copy would prove nothing about the
    // window's own choice.
    EXPECT_EQ(drop.proposedAction(), Qt::MoveAction);
    QCoreApplication::sendEvent(&target, &drop);
    return {drop.isAccepted(), drop.dropAction()};
  }
  // Drops, and lets the event loop turn, where the window takes up what was dropped.
  static void Drop(QWidget& target, const QList<QUrl>& urls) {
    DropOnly(target, urls);
    QCoreApplication::processEvents();
  }
  static QUrl FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }
};

TEST_F(OpeningFromTheDesktop, AFileNamedAtStartLoadsAsTheLoadButtonWould) {
  // The capitals in RING.ITM show that the case of the extension does not matter.
  for (const auto& [name, format] : {std::pair{"sword.hif", ItemFormat::Hif}, std::pair{"RING.ITM", ItemFormat::Itm}}) {
    const std::string path = WriteItem(
        name, format, [](RecordView& record) { record.SetNameField(FieldId::Name, StoreName("Short Sword")); });
    LoadAtStartAndWait(path);
    EXPECT_TRUE(messages.Shown().empty()) << name;
    EXPECT_EQ(Form1->Document.Format(), format);
    EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + path + " ]");
    EXPECT_EQ(Form1->Edit25->Text(), "Short Sword");
    EXPECT_EQ(Form1->SaveDialog1.FileName(), path);
    EXPECT_EQ(Form1->OpenDialog1.FileName(), path);
    EXPECT_EQ(Form1->SaveDialog1.Filter(), window_texts::SaveFilterFor(format));
  }
  EXPECT_TRUE(dialogs.Asked().empty());
}

TEST_F(OpeningFromTheDesktop, AWrongOrMissingFileNamedAtStartIsReportedAndChangesNothing) {
  LoadAtStartAndWait(folder.WriteText("notes.txt", "x"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Not ITM or HIF file !"});
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5");

  messages.Clear();
  LoadAtStartAndWait(folder.File("missing.hif"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"File not found."});
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5");
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Hif), ItemRecord{});
}

TEST_F(OpeningFromTheDesktop, OneFileDroppedOnTheWindowOrABoxLoads) {
  const std::string path =
      WriteItem("a.hif", ItemFormat::Hif, [](RecordView& record) { record.SetValue(FieldId::Price, 77); });
  Form1->Edit24->SetText("typed");
  Drop(*Form1->Edit24, {FileUrl(path)});
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + path + " ]");
  EXPECT_EQ(Form1->Edit30->Text(), "77");
  EXPECT_EQ(Form1->Edit24->Text(), "");  // the item's name, not the file's address

  const std::string other = WriteItem("b.itm", ItemFormat::Itm);
  Drop(*Form1, {FileUrl(other)});
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
}

TEST_F(OpeningFromTheDesktop, SeveralFilesOrAWebAddressDroppedChangeNothing) {
  const std::string path = WriteItem("a.hif", ItemFormat::Hif);
  Drop(*Form1, {FileUrl(path), FileUrl(WriteItem("b.hif", ItemFormat::Hif))});
  Drop(*Form1, {QUrl("https://example.org/a.hif")});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, window_texts::dropOneItemFile));
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5");
  // Both dropped files are HIF, so a format still at ITM shows that neither was loaded.
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Itm);
}

TEST_F(OpeningFromTheDesktop, ARefusedDropIsAnsweredAsACopyBeforeItsMessageAppears) {
  const QList<QUrl> twoFiles = {FileUrl(WriteItem("a.hif", ItemFormat::Hif)),
                                FileUrl(WriteItem("b.hif", ItemFormat::Hif))};
  const DropAnswer answer = DropOnly(*Form1, twoFiles);
  EXPECT_TRUE(answer.accepted);
  // A file manager told that its move was done may delete the files it dragged, so even a refused
  // drop under Shift has to report a copy.
  EXPECT_EQ(answer.action, Qt::CopyAction);
  EXPECT_TRUE(messages.Shown().empty()) << "shown while the file manager's drag was still held";
  QCoreApplication::processEvents();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{window_texts::dropOneItemFile});
}

TEST_F(OpeningFromTheDesktop, ADragThatOffersNoCopyIsRefused) {
  QMimeData data;
  data.setUrls({FileUrl(WriteItem("a.hif", ItemFormat::Hif))});
  // Only a move is on offer, so the window could not answer with a copy and has to turn the drag
  // away on entering.
  QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Form1, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
