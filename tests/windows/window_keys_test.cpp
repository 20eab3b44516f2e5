// Keys of the windows: Escape closes every window but the main one (and stores nothing), and no
// window gives one access key to two controls, nor takes the main window's Load and Save keys
// where it stands open beside it.

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <map>

#include "windows/About.h"
#include "windows/Convert.h"
#include "windows/Help.h"
#include "windows/HeroesWindow.h"
#include "windows/ItemCardWindow.h"
#include "windows/MakeItemWindow.h"
#include "windows/Nepoznati.h"
#include "windows/WhatChangedWindow.h"
#include "support/active_window.h"
#include "toolkit/colors.h"
#include "window_fixture.h"

namespace kelvorn {
namespace {

class WindowKeys : public WindowTest {};

// The windows that stand open beside the main window, once their keys have opened them.
std::vector<toolkit::Form*> SideWindows() { return {CardWindow, MakeWindow, ChangesWindow, HeroesForm}; }

// Escape where the focus is, as the user presses it.
void PressEscape(QWidget& window) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr && focus->window() == &window ? focus : &window, Qt::Key_Escape);
}

TEST_F(WindowKeys, EscapeClosesEachModalWindowAndUnknownValuesStoresNothing) {
  for (toolkit::Button* opener : {Form1->Button1, Form1->Button3, Form1->Button5, Form1->Button6}) {
    WithModal<toolkit::Form>(opener, [&](toolkit::Form& window) {
      if (auto* unknown = dynamic_cast<TForm4*>(&window)) unknown->Edits[18]->SetText("300");
      PressEscape(window);
      EXPECT_FALSE(window.isVisible()) << window.Caption();
    });
  }
  EXPECT_EQ(Form1->Document.Current().Value(FieldId::Unknown219), 0);
}

TEST_F(WindowKeys, EscapeClosesTheSideWindowsButNotTheMainWindow) {
  OpenSideWindowsByTheirKeys();
  for (toolkit::Form* side : SideWindows()) {
    ASSERT_TRUE(side->isVisible());
    ShowActive(*side);
    PressEscape(*side);
    EXPECT_FALSE(side->isVisible()) << side->Caption();
  }
  ShowActive(*Form1);
  PressEscape(*Form1);
  EXPECT_TRUE(Form1->isVisible());
}

// The access keys of the window's buttons and labelled controls, each with the texts that take it.
std::map<int, std::vector<std::string>> AccessKeys(QWidget& window) {
  std::map<int, std::vector<std::string>> keys;
  const auto add = [&](const QWidget& control, const QString& text) {
    // The side windows are the main window's children, and have keys of their own.
    if (control.window() != &window) return;
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) keys[key[0].toCombined()].push_back(text.toStdString());
  };
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) add(*button, button->text());
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) add(*label, label->text());
  }
  return keys;
}

TEST_F(WindowKeys, NoWindowGivesAnAccessKeyTwiceNorTakesLoadOrSaveBesideTheMainWindow) {
  OpenSideWindowsByTheirKeys();
  const std::map<int, std::vector<std::string>> mainKeys = AccessKeys(*Form1);
  const std::vector<int> loadAndSave{QKeySequence::mnemonic(Form1->BitBtn1->text())[0].toCombined(),
                                     QKeySequence::mnemonic(Form1->BitBtn2->text())[0].toCombined()};
  std::vector<QWidget*> windows{Form1, Form2, Form3, Form4, Form5};
  for (toolkit::Form* side : SideWindows()) windows.push_back(side);
  for (QWidget* window : windows) {
    const std::string title = window->windowTitle().toStdString();
    const std::map<int, std::vector<std::string>> keys = AccessKeys(*window);
    for (const auto& [key, texts] : keys) EXPECT_EQ(texts.size(), 1u) << title << ": " << testing::PrintToString(texts);
    // The modal windows keep their own keys: the main window takes no keys while one of them is open.
    const std::vector<toolkit::Form*> sides = SideWindows();
    if (std::find(sides.begin(), sides.end(), window) == sides.end()) continue;
    for (const int fileKey : loadAndSave) EXPECT_EQ(keys.count(fileKey), 0u) << title << " takes a key of Load or Save";
  }
  EXPECT_EQ(mainKeys.size(), 8u) << "the main window's eight buttons";
}

TEST_F(WindowKeys, TheCreditKeepsItsBlueOnALightThemeAndIsLightenedToBeReadOnADarkOne) {
  const QPalette before = QApplication::palette();
  for (const QColor& ground : {QColor(0xF0, 0xF0, 0xF0), QColor(0x2A, 0x2A, 0x2A)}) {
    DestroyWindows();
    QPalette theme = before;
    theme.setColor(QPalette::Window, ground);
    QApplication::setPalette(theme);
    Start(nullptr);
    const QColor credit = Form1->CreditLabel->palette().color(QPalette::WindowText);
    if (ground.lightness() > 128) {
      EXPECT_EQ(credit, QColor(Qt::blue));
    } else {
      EXPECT_GE(toolkit::Contrast(credit, ground), 4.5) << credit.name().toStdString();
      EXPECT_GT(credit.blue(), credit.red()) << "still blue: " << credit.name().toStdString();
    }
  }
  QApplication::setPalette(before);
}

}  // namespace
}  // namespace kelvorn
