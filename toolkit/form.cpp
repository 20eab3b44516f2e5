#include "toolkit/form.h"

#include <QFile>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/code_page.h"

namespace toolkit {
namespace {

// The frame a desktop usually draws around a window: borders and title bar.
constexpr QSize UsualFrame(8, 27);

}  // namespace

Form::Form(QWidget* owner) : QDialog(owner) {
  // Held by the window rather than taken from the application, whose font a platform theme (qt6ct,
  // say) sets again once the windows exist: the controls inherit this one whatever it sets.
  setFont(WindowFont());
  SetTitleBar(TitleBar::NoButtons);
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  ShowCaption();
}

void Form::SetModified(bool modified) {
  if (modified == modified_) return;
  modified_ = modified;
  ShowCaption();
}

void Form::ShowCaption() {
  QString title = QFile::decodeName(QByteArray(caption_.data(), static_cast<qsizetype>(caption_.size())));
  // Qt reads "[*]" as the place of the mark; a caption's own "[*]" is written twice to show as itself.
  static const QString placeholder = QStringLiteral("[*]");
  title.replace(placeholder, placeholder + placeholder);
  if (modified_) title += placeholder;
  setWindowTitle(title);
  setWindowModified(modified_);
}

void Form::SetOuterSize(int width, int height) {
  SetClientSize(width - UsualFrame.width(), height - UsualFrame.height());
}

void Form::SetClientSize(int width, int height) {
  if (border_ == Border::Fixed) {
    setFixedSize(width, height);
  } else {
    resize(width, height);
  }
}

void Form::CenterOnScreen() {
  const QRect available = screen()->availableGeometry();
  const QSize outer = size() + UsualFrame;
  move(available.x() + (available.width() - outer.width()) / 2,
       available.y() + (available.height() - outer.height()) / 2);
}

void Form::PlaceBeside(const QWidget& other) {
  const QRect available = other.screen()->availableGeometry();
  const QRect beside(other.pos(), other.size() + UsualFrame);
  const QSize outer = size() + UsualFrame;
  int left = beside.right() + 1;
  if (left + outer.width() > available.right() + 1) left = beside.left() - outer.width();
  // Where neither side has room, the window covers the other at the screen's edge.
  const int lastLeft = std::max(available.left(), available.right() + 1 - outer.width());
  const int lastTop = std::max(available.top(), available.bottom() + 1 - outer.height());
  move(std::clamp(left, available.left(), lastLeft), std::clamp(beside.top(), available.top(), lastTop));
}

void Form::SetTitleBar(TitleBar titleBar) {
  if (titleBar == TitleBar::MainWindowButtons) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  } else {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }
}

void Form::SetBorder(Border border) {
  border_ = border;
  if (border == Border::Fixed) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void Form::ShowModal() {
  // The window is made modal and shown before the handler runs, so that the handler sees it open and
  // may close it again; exec() then only waits.
  setWindowModality(Qt::ApplicationModal);
  show();
  RunGuarded(onActivate_);
  if (isVisible()) exec();
}

void Form::keyPressEvent(QKeyEvent* event) {
  // Skips QDialog's keys: Escape would close the window, and Enter would click a button the user
  // never chose. A window closes only through its own buttons or its title bar.
  QWidget::keyPressEvent(event);
}

void Form::SetOnDropFiles(std::function<void(const DroppedFiles&)> handler) {
  onDropFiles_ = std::move(handler);
  setAcceptDrops(true);
  // Edit boxes take drops of their own, and would write a dropped file's address into their text.
  installEventFilter(this);
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void Form::SetOnUndoRedo(Handler undo, Handler redo) {
  onUndo_ = std::move(undo);
  onRedo_ = std::move(redo);
  installEventFilter(this);
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

const Handler* Form::UndoRedoFor(QEvent* event) const {
  if (!onUndo_ || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)) return nullptr;
  auto* key = static_cast<QKeyEvent*>(event);
  const QKeyCombination pressed = key->keyCombination();
  const Qt::KeyboardModifiers withoutKeypad = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
  if (pressed.key() == Qt::Key_Z && withoutKeypad == Qt::ControlModifier) return &onUndo_;
  if ((pressed.key() == Qt::Key_Z && withoutKeypad == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      (pressed.key() == Qt::Key_Y && withoutKeypad == Qt::ControlModifier)) {
    return &onRedo_;
  }
  return nullptr;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (const Handler* handler = UndoRedoFor(event)) {
    // Taken from the box before it sees the key as its own undo, and from the window's shortcuts.
    event->accept();
    if (event->type() == QEvent::KeyPress) RunGuarded(*handler);
    return true;
  }
  const auto type = event->type();
  if (!onDropFiles_ || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)) {
    return QDialog::eventFilter(watched, event);
  }
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData()->hasUrls()) return QDialog::eventFilter(watched, event);
  // The window only reads what is dropped, which is a copy. Told "move", the source would take the
  // file away as moved; a source that cannot be copied from is refused.
  if (!(drop->possibleActions() & Qt::CopyAction)) {
    drop->ignore();
    return true;
  }
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) {
    DroppedFiles dropped;
    for (const QUrl& url : drop->mimeData()->urls()) {
      if (url.isLocalFile()) {
        dropped.localFiles.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
      } else {
        ++dropped.others;
      }
    }
    // The source's drag ends only when the drop event returns: a message box or a load run from
    // inside it would hold the file manager until the box is closed.
    QMetaObject::invokeMethod(
        this, [this, dropped] { RunGuarded([&] { onDropFiles_(dropped); }); }, Qt::QueuedConnection);
  }
  return true;
}

void Form::AddShortcut(const QKeySequence& key, Handler handler) {
  auto* shortcut = new QShortcut(key, this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [handler = std::move(handler)] { RunGuarded(handler); });
}

void Form::SetShowHints(bool show) {
  showHints_ = show;
  for (const Hint& hint : hints_) ApplyHint(hint);
}

void Form::SetHint(QWidget* control, const std::string& text, bool always) {
  const Hint hint{control, ToDisplay(text, CodePage::Western1252), always};
  const auto known = std::find_if(hints_.begin(), hints_.end(),
                                  [control](const Hint& other) { return other.control == control; });
  if (known == hints_.end()) {
    hints_.push_back(hint);
  } else {
    *known = hint;
  }
  ApplyHint(hint);
}

void Form::ApplyHint(const Hint& hint) const {
  if (hint.control) hint.control->setToolTip(hint.always || showHints_ ? hint.text : QString());
}

}  // namespace toolkit
