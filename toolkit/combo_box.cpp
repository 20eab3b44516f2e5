#include "toolkit/combo_box.h"
#include "toolkit/accessible_roles.h"
#include "toolkit/list_width.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace toolkit {

namespace {

// Where an entry's picture is kept: beside the text the box shows rather than as Qt's icon of the
// entry, which the closed box would draw beside its text, moving the text to make room.
constexpr int PictureRole = Qt::UserRole + 1;

}  // namespace

// Draws each entry of the open list with its picture. Every entry keeps the same room for one once
// any entry has one, so that the texts stay in one column.
class EntryPictureDelegate : public QStyledItemDelegate {
 public:
  EntryPictureDelegate(QObject* parent, QSize room) : QStyledItemDelegate(parent), room_(room) {}

  void SetRoom(QSize room) { room_ = room; }
  void SetPicturesShown(bool shown) { shown_ = shown; }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!shown_) return;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = room_;
    const QImage picture = index.data(PictureRole).value<QImage>();
    option->icon = QIcon();
    if (picture.isNull()) return;
    // The picture as it is on the highlighted entry too, where Qt would tint it with the highlight.
    const QPixmap pixmap = QPixmap::fromImage(picture);
    option->icon.addPixmap(pixmap, QIcon::Normal);
    option->icon.addPixmap(pixmap, QIcon::Selected);
  }

 private:
  QSize room_;
  bool shown_ = false;
};

ComboBox::ComboBox(QWidget* parent, int left, int top, int width, int height) : QComboBox(parent) {
  UseOurAccessibleRoles();
  // Editable through a line edit given to it, as setEditable(true) makes it, but without the window
  // of the open list, which setEditable builds at once and Qt otherwise builds when it is first
  // needed: the main window's thirteen lists spent a millisecond of the editor's start on it.
  auto* edit = new QLineEdit(this);
  edit->setPalette(palette());
  setLineEdit(edit);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // Qt's default also takes the focus on a wheel turn, so turning the wheel to scroll past a box
  // would change it.
  setFocusPolicy(Qt::StrongFocus);
  // When editing finishes (Enter, leaving the box) Qt looks the typed text up in the list, selects
  // the entry it finds and reports that as a choice: the user chose nothing.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  setGeometry(left, top, width, height);

  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { RunGuarded(onChange_); });
  connect(this, &QComboBox::activated, this, [this] { RunGuarded(onChange_); });
}

void ComboBox::Clear() {
  clear();
  clearEditText();
}

void ComboBox::AddItems(const std::vector<std::string>& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts << ToDisplay(item, codePage_);
  KeepTextWhile([&] { addItems(texts); });
}

std::string ComboBox::ItemText(int index) const { return FromDisplay(itemText(index), codePage_); }

std::string ComboBox::Text() const { return FromDisplay(currentText(), codePage_); }

void ComboBox::SetText(const std::string& text) {
  setEditText(ToDisplay(text, codePage_));
  lineEdit()->setCursorPosition(0);
}

void ComboBox::SetEntryPictures(std::function<QImage(int index)> maker, QSize room) {
  pictureMaker_ = std::move(maker);
  if (pictureDelegate_) {
    pictureDelegate_->SetRoom(room);
  } else {
    pictureDelegate_ = new EntryPictureDelegate(view(), room);
    setItemDelegate(pictureDelegate_);
  }
  ForgetEntryPictures();
}

void ComboBox::ForgetEntryPictures() {
  KeepTextWhile([&] {
    for (int index = 0; index < count(); ++index) setItemData(index, QVariant(), PictureRole);
  });
}

QImage ComboBox::EntryPicture(int index) const { return itemData(index, PictureRole).value<QImage>(); }

void ComboBox::MakeEntryPictures() {
  if (!pictureMaker_) return;
  bool any = false;
  KeepTextWhile([&] {
    for (int index = 0; index < count(); ++index) {
      QVariant picture = itemData(index, PictureRole);
      if (!picture.isValid()) {
        picture = pictureMaker_(index);
        setItemData(index, picture, PictureRole);
      }
      any = any || !picture.value<QImage>().isNull();
    }
  });
  pictureDelegate_->SetPicturesShown(any);
}

void ComboBox::showPopup() {
  // The scroll bar setEditable gives the open list; a list built later would scroll by arrows
  // instead in a style that draws it as a menu.
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Qt's current entry is the last one chosen or filled in, whatever the text says since.
  const int shown = ShownEntry();
  if (shown >= 0) setCurrentIndex(shown);
  RunGuarded([this] { MakeEntryPictures(); });
  WidenListToEntries(*this);
  QComboBox::showPopup();
  if (shown < 0) {
    view()->selectionModel()->clear();
    view()->scrollToTop();
  }
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp;
  const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown;
  // Ctrl goes to the text, and Alt+Down opens the list, as in Qt.
  if ((up && !(modifiers & Qt::ControlModifier)) || (down && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))) {
    Step(up ? -1 : 1);
    event->accept();
  } else {
    QComboBox::keyPressEvent(event);
  }
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  // A box without the focus leaves the wheel to the window, as desktop boxes do.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  const int turn = event->angleDelta().y();
  if (turn != 0) Step(turn > 0 ? -1 : 1);
  event->accept();
}

void ComboBox::KeepTextWhile(const std::function<void()>& change) {
  const QString text = currentText();
  const int cursor = lineEdit()->cursorPosition();
  change();
  setEditText(text);
  lineEdit()->setCursorPosition(cursor);
}

int ComboBox::ShownEntry() const {
  const QString text = currentText();
  if (currentIndex() >= 0 && itemText(currentIndex()) == text) return currentIndex();
  return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBox::Step(int direction) {
  const int shown = ShownEntry();
  const int next = shown < 0 ? 0 : shown + direction;
  if (next == shown || next < 0 || next >= count()) return;
  setCurrentIndex(next);
  RunGuarded(onChange_);
}

}  // namespace toolkit
