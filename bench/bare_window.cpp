// The yardstick for the editor's start-up: a plain Qt program that creates the editor's five windows
// with as many widgets of each kind as the editor's have, shows the main one and nothing else. No
// catalogue, no font choice, no handlers; what the editor takes beyond this is its own cost.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>

namespace {

// The widgets of one of the editor's windows, by kind, as the editor creates them at start.
struct WindowCensus {
  const char* title;
  int width, height;
  int labels, edits, comboBoxes, buttons, radioButtons, checkBoxes, frames, panels, textViewers;
};

constexpr WindowCensus editorWindows[] = {
    {"Kelvorn v1.5", 687, 529, 56, 42, 13, 8, 3, 2, 5, 2, 0},
    {"About Kelvorn", 441, 253, 7, 0, 0, 1, 0, 0, 0, 1, 0},
    {"Help", 536, 348, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {"Unknown values", 410, 191, 0, 30, 0, 2, 0, 0, 0, 0, 0},
    {"Conversion", 282, 89, 1, 0, 0, 3, 0, 0, 0, 0, 0},
};

// Places each new widget in the next cell of a grid of 21-pixel rows, as the editor's forms are.
class Placer {
 public:
  explicit Placer(QWidget* window) : window_(window) {}
  template <typename Widget>
  void Add(int count, const QString& text = QString()) {
    for (int i = 0; i < count; ++i, ++cell_) {
      auto* widget = new Widget(window_);
      if (!text.isEmpty()) widget->setText(text);
      const int columns = std::max(1, window_->width() / 96);
      widget->setGeometry(8 + 96 * (cell_ % columns), 8 + (24 * (cell_ / columns)) % (window_->height() - 29), 89, 21);
    }
  }

 private:
  QWidget* window_;
  int cell_ = 0;
};

QDialog* CreateWindow(const WindowCensus& census) {
  auto* window = new QDialog;
  window->setWindowTitle(census.title);
  window->setFixedSize(census.width, census.height);
  Placer placer(window);
  placer.Add<QLabel>(census.labels, "Label");
  placer.Add<QLineEdit>(census.edits);
  for (int i = 0; i < census.comboBoxes; ++i) {
    auto* box = new QComboBox(window);
    box->setEditable(true);
    box->setGeometry(8 + 16 * i, 8, 193, 21);
  }
  placer.Add<QPushButton>(census.buttons, "Button");
  placer.Add<QRadioButton>(census.radioButtons, "Radio");
  placer.Add<QCheckBox>(census.checkBoxes, "Check");
  for (int i = 0; i < census.frames + census.panels; ++i) {
    auto* frame = new QFrame(window);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(8, 8, census.width - 16, 21);
    frame->lower();
  }
  for (int i = 0; i < census.textViewers; ++i) {
    auto* viewer = new QPlainTextEdit(window);
    viewer->setReadOnly(true);
    viewer->setGeometry(8, 8, census.width - 16, census.height - 48);
  }
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QDialog* windows[std::size(editorWindows)];
  for (std::size_t i = 0; i < std::size(editorWindows); ++i) windows[i] = CreateWindow(editorWindows[i]);
  windows[0]->show();
  const int result = QApplication::exec();
  for (QDialog* window : windows) delete window;
  return result;
}
