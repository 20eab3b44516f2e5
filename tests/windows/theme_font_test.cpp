// Every caption of every window shows whole in the font the windows are laid out for, and stays whole
// when a theme tool (qt6ct, say) sets the application's font once the windows exist.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "windows/About.h"
#include "windows/Convert.h"
#include "windows/Help.h"
#include "windows/ItemCardWindow.h"
#include "windows/Nepoznati.h"
#include "window_fixture.h"

namespace {

// The text a button shows: "&" marks its accelerator, "&&" shows one "&".
QString ShownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// Empty when the control's caption shows whole in its own font, else what is wrong.
std::string CutCaption(const QWidget& control) {
  const QFontMetrics metrics = control.fontMetrics();
  int needed = 0;
  int room = 0;
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return "";
    const QRect inside = label->contentsRect();
    if (label->wordWrap()) {
      needed = label->heightForWidth(inside.width());
      room = inside.height();
    } else {
      needed = metrics.horizontalAdvance(label->text());
      room = inside.width();
    }
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<const QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                                  : QStyle::SE_PushButtonContents;
    needed = metrics.horizontalAdvance(ShownCaption(button->text()));
    room = button->style()->subElementRect(contents, &option, button).width();
  } else {
    return "";
  }
  if (needed <= room) return "";
  return control.objectName().toStdString() + " \"" + control.property("text").toString().toStdString() + "\" needs " +
         std::to_string(needed) + " pixels and has " + std::to_string(room);
}

// Sets the application's font for a while, as a theme does, and puts the old one back. Qt hands the
// change to the widgets through posted events, so each setting waits for them.
class LateApplicationFont {
 public:
  explicit LateApplicationFont(const QFont& font) : before_(QApplication::font()) { Set(font); }
  ~LateApplicationFont() { Set(before_); }
  LateApplicationFont(const LateApplicationFont&) = delete;
  LateApplicationFont& operator=(const LateApplicationFont&) = delete;

 private:
  static void Set(const QFont& font) {
    QApplication::setFont(font);
    QCoreApplication::processEvents();
  }

  QFont before_;
};

class ThemeFont : public kelvorn::WindowTest {};

// Every caption of every window, each control in its own font: empty when all show whole.
std::vector<std::string> CutCaptions(const std::vector<QWidget*>& windows) {
  std::vector<std::string> cut;
  for (QWidget* window : windows) {
    for (const QWidget* control : window->findChildren<QWidget*>()) {
      if (control->window() != window || !control->isVisibleTo(window)) continue;
      const std::string what = CutCaption(*control);
      if (!what.empty()) cut.push_back(window->windowTitle().toStdString() + ": " + what);
    }
  }
  return cut;
}

TEST_F(ThemeFont, EveryCaptionStaysWholeInTheProgramsFontAndWhenALargeApplicationFontComesLate) {
  const std::vector<QWidget*> windows = {Form1, Form2, Form3, Form4, Form5, CardWindow};
  for (QWidget* window : windows) window->show();
  EXPECT_EQ(CutCaptions(windows), std::vector<std::string>{});
  QFont large(QStringLiteral("DejaVu Sans"));
  large.setPixelSize(20);
  const LateApplicationFont theme(large);
  EXPECT_EQ(CutCaptions(windows), std::vector<std::string>{});
}

}  // namespace
