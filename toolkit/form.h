#pragma once
// The base of every window: caption, size and place, title bar, modal showing with an activation
// handler, and the window's hints.

#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/handler.h"

namespace toolkit {

class Form : public QDialog {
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
  // Places the window, usual frame included, in the middle of its screen.
  void CenterOnScreen();
  // Places the window, usual frame included, right of the other window's frame with their tops level,
  // or left of it where the screen has no room on the right; inside the screen either way.
  void PlaceBeside(const QWidget& other);

  void SetTitleBar(TitleBar titleBar);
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

  std::string caption_;
  bool modified_ = false;
  Handler onUndo_;
  Handler onRedo_;
  Border border_ = Border::Sizeable;
  Handler onActivate_;
  bool showHints_ = true;
  std::vector<Hint> hints_;
  std::function<void(const DroppedFiles&)> onDropFiles_;
};

}  // namespace toolkit
