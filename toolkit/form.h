#pragma once
// The base of every window: caption, size and place, title bar, modal showing with an activation
// handler, and the window's hints.

#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/handler.h"

class QScrollArea;

namespace toolkit {

class Form : public QDialog {
  // Its class name tells screen readers apart from Qt's own (accessible_roles.h).
  Q_OBJECT

 public:
  enum class TitleBar {
    MainWindowButtons,  // system menu, minimize and close; no maximize
    NoButtons,          // a title bar without any buttons
  };
  enum class Border { Sizeable, Fixed };

  // Starts with NoButtons and a sizeable border. A window with an owner stays in front of it, and
  // does not keep the program running once the owner has closed.
  explicit Form(QWidget* owner = nullptr);

  // Bytes in the file-name encoding, since captions name the file being edited.
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  // Qt's mark of unsaved changes beside the caption, in the platform's form ("Caption*" here); the
  // caption itself stays as it is.
  void SetModified(bool modified);

  // For a window given by its outer size: the client area is that size less the usual frame.
  void SetOuterSize(int width, int height);
  void SetClientSize(int width, int height);
  // Places the window, frame included, in the middle of its screen's available area, and inside it:
  // a window larger than the area takes its size and scrolls its controls.
  void CenterOnScreen();
  // For a side window of the main window, before it is shown: where the user left it last (under its
  // caption, see window_places.h) while a screen still holds that place, else beside the main window
  // (screen_place.h) on the main window's screen; kept inside the screen as CenterOnScreen keeps it.
  // Its place is remembered when it closes, and when the program ends with it open.
  void PlaceBeside(const QWidget& mainWindow);
  // Keeps the window inside its screen as CenterOnScreen does, where it has grown since it was placed.
  void KeepOnScreen();
  // The main window's controls that a side window should not cover: its name row and file buttons.
  void SetKeptClear(std::vector<QWidget*> controls);
  // The size the controls have to stand in: the window's own, or the scrolled area's.
  QSize ClientSize() const;
  // What the controls stand in: the window, or the area it scrolls.
  QWidget* ControlsHolder() { return scrolledControls_ ? scrolledControls_ : this; }

  void SetTitleBar(TitleBar titleBar);
  // Escape closes every window but one that says otherwise (the main window).
  void SetClosesOnEscape(bool closes) { closesOnEscape_ = closes; }
  void SetBorder(Border border);

  // Shows the window, runs the activation handler, and returns once the window is closed.
  void ShowModal();
  void SetOnActivate(Handler handler) { onActivate_ = std::move(handler); }
  void Close() { close(); }

  // Hints are tool tips. The window's switch decides for every control but those marked always.
  void SetShowHints(bool show);
  bool ShowHints() const { return showHints_; }
  void SetHint(QWidget* control, const std::string& text, bool always = false);

  // What was dropped on the window: the local files, in the file-name encoding, and how many
  // dropped things were no local file (a web address, say).
  struct DroppedFiles {
    std::vector<std::string> localFiles;
    int others = 0;
  };
  // Takes files dragged from a file manager onto the window or any of its controls (call it once
  // the controls exist). The drop is answered at once, as a copy; the handler runs guarded at the
  // next turn of the event loop. Text dropped into an edit box stays its own.
  void SetOnDropFiles(std::function<void(const DroppedFiles&)> handler);

  // Runs the handler (guarded) when the key is pressed while the window or one of its controls has
  // the focus.
  void AddShortcut(const QKeySequence& key, Handler handler);
  // Ctrl+Z runs `undo`, and Ctrl+Shift+Z and Ctrl+Y run `redo`, while the window or any control made
  // before this call has the focus: inside an edit box too, whose own undo gives way.
  void SetOnUndoRedo(Handler undo, Handler redo);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Hint {
    QPointer<QWidget> control;
    QString text;
    bool always;
  };
  void ApplyHint(const Hint& hint) const;
  void ShowCaption();
  // Undo or redo for a key press, or none.
  const Handler* UndoRedoFor(QEvent* event) const;
  // The window's frame on the screen, from the desktop's frame once it is known.
  QRect FrameOnScreen() const;
  // Keeps the frame inside the area, the controls scrolled where the window is larger than it.
  void FitInto(const QRect& available);
  void ScrollControls();
  void LayOutScrolledControls();
  void RememberPlace() const;
  QString PlaceName() const;

  std::string caption_;
  bool modified_ = false;
  Handler onUndo_;
  Handler onRedo_;
  Border border_ = Border::Sizeable;
  Handler onActivate_;
  bool showHints_ = true;
  std::vector<Hint> hints_;
  std::function<void(const DroppedFiles&)> onDropFiles_;
  bool closesOnEscape_ = true;
  bool besideMainWindow_ = false;
  std::vector<QPointer<QWidget>> keptClear_;
  QScrollArea* scrolled_ = nullptr;  // made only once a screen is too small for the window
  QWidget* scrolledControls_ = nullptr;
};

}  // namespace toolkit
