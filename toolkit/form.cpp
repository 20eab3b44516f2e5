#include "toolkit/form.h"

#include <QFile>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QShortcut>
#include <algorithm>
#include <optional>

#include "toolkit/accessible_roles.h"
#include "toolkit/application.h"
#include "toolkit/code_page.h"
#include "toolkit/screen_place.h"
#include "toolkit/window_places.h"

namespace toolkit {
namespace {

// The frame a desktop usually draws around a window: borders and title bar. Once the desktop has
// framed a window, its own frame's size stands for the windows it has not framed yet.
QSize& FrameExtra() {
  static QSize extra(8, 27);
  return extra;
}

QRect FrameOf(const QWidget& window) {
  // Qt keeps the frame of a window the desktop has framed once, also while it is hidden.
  const QRect frame = window.frameGeometry();
  if (frame.size() != window.size()) {
    FrameExtra() = frame.size() - window.size();
    return frame;
  }
  return {window.pos(), window.size() + FrameExtra()};
}

QRect GlobalRect(const QWidget& control) { return {control.mapToGlobal(QPoint(0, 0)), control.size()}; }

}  // namespace

Form::Form(QWidget* owner) : QDialog(owner) {
  UseOurAccessibleRoles();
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
  // The usual frame, not the desktop's: the outer sizes given are those of the usual frame.
  SetClientSize(width - 8, height - 27);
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
  QRect frame = FrameOnScreen();
  frame.moveCenter(available.center());
  move(frame.topLeft());
  FitInto(available);
}

void Form::PlaceBeside(const QWidget& mainWindow) {
  if (!besideMainWindow_) {
    besideMainWindow_ = true;
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
      if (isVisible()) RememberPlace();
    });
  }
  if (const std::optional<QRect> recalled = RecalledPlace(PlaceName())) {
    if (border_ == Border::Sizeable) resize(recalled->size() - (FrameOnScreen().size() - size()));
    move(recalled->topLeft());
    if (const QScreen* holder = QGuiApplication::screenAt(recalled->center())) FitInto(holder->availableGeometry());
    return;
  }
  const QRect available = mainWindow.screen()->availableGeometry();
  MainWindowView main{FrameOf(mainWindow), {}};
  if (const auto* form = dynamic_cast<const Form*>(&mainWindow)) {
    for (const QWidget* control : form->keptClear_) {
      if (control) main.keepClear.push_back(GlobalRect(*control));
    }
  }
  std::vector<QRect> others;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const auto* side = dynamic_cast<const Form*>(window);
    if (side && side != this && side->besideMainWindow_ && side->isVisible()) others.push_back(FrameOf(*side));
  }
  move(SideWindowPlace(FrameOnScreen().size(), main, others, available));
  FitInto(available);
}

void Form::KeepOnScreen() { FitInto(screen()->availableGeometry()); }

void Form::SetKeptClear(std::vector<QWidget*> controls) { keptClear_.assign(controls.begin(), controls.end()); }

QSize Form::ClientSize() const { return scrolledControls_ ? scrolledControls_->size() : size(); }

QRect Form::FrameOnScreen() const { return FrameOf(*this); }

void Form::FitInto(const QRect& available) {
  // A window sized after another (the main window, itself shrunk to a small screen) may have been
  // made smaller than its controls: it takes their size again, with the usual margin.
  constexpr int margin = 8;
  const QRect controls = scrolledControls_ ? QRect() : childrenRect();
  QSize needed = size();
  if (controls.right() >= needed.width()) needed.setWidth(controls.right() + 1 + margin);
  if (controls.bottom() >= needed.height()) needed.setHeight(controls.bottom() + 1 + margin);
  const QSize extra = FrameOnScreen().size() - size();
  QSize fitting = needed;
  if (needed.width() + extra.width() > available.width() || needed.height() + extra.height() > available.height()) {
    resize(needed);
    ScrollControls();
    fitting = needed.boundedTo(available.size() - extra);
  }
  if (fitting != size()) {
    if (border_ == Border::Fixed) {
      setFixedSize(fitting);
    } else {
      resize(fitting);
    }
  }
  move(KeptInside(FrameOnScreen(), available).topLeft());
}

void Form::ScrollControls() {
  if (scrolled_ != nullptr) return;
  scrolledControls_ = new QWidget;
  // The size the controls were laid out for is the least they get.
  scrolledControls_->setMinimumSize(size());
  scrolledControls_->resize(size());
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    const bool shown = !control->isHidden();
    control->setParent(scrolledControls_);
    control->setVisible(shown);
  }
  scrolled_ = new QScrollArea(this);
  scrolled_->setFrameShape(QFrame::NoFrame);
  scrolled_->setWidget(scrolledControls_);
  scrolled_->show();
  LayOutScrolledControls();
}

void Form::LayOutScrolledControls() {
  scrolled_->setGeometry(rect());
  // The controls fill the window where it is large enough, and scroll where it is not; a scroll
  // bar takes room from the other direction.
  const int bar = scrolled_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrolled_);
  const QSize least = scrolledControls_->minimumSize();
  QSize room = size();
  const bool down = least.height() > room.height();
  if (down) room.rwidth() -= bar;
  if (least.width() > room.width()) {
    room.rheight() -= bar;
    if (!down && least.height() > room.height()) room.rwidth() -= bar;
  }
  scrolledControls_->resize(least.expandedTo(room));
}

void Form::resizeEvent(QResizeEvent* event) {
  if (scrolled_ != nullptr) LayOutScrolledControls();
  QDialog::resizeEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
  if (besideMainWindow_ && !event->spontaneous()) RememberPlace();
  QDialog::hideEvent(event);
}

void Form::RememberPlace() const { toolkit::RememberPlace(PlaceName(), FrameOnScreen()); }

// The caption as set, whatever marks the window shows beside it.
QString Form::PlaceName() const {
  return QFile::decodeName(QByteArray(caption_.data(), static_cast<qsizetype>(caption_.size())));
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
  if (closesOnEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  // Skips QDialog's keys: Enter would click a button the user never chose, and Escape would close
  // the main window as well.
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
  const auto known =
      std::find_if(hints_.begin(), hints_.end(), [control](const Hint& other) { return other.control == control; });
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
