#pragma once
// The program's windows as the program creates them, started in a folder of the test's own with a
// catalogue and a help file, and with the dialogs and message boxes scripted.

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "windows/Glavni.h"
#include "catalogue/catalogue.h"
#include "items/item_files.h"
#include "programs/kelvorn/program.h"
#include "support/active_window.h"
#include "support/modal.h"
#include "support/scripted_file_dialogs.h"
#include "support/scripted_messages.h"
#include "support/shaped_catalogue.h"
#include "support/temp_folder.h"
#include "windows/window_texts.h"

namespace kelvorn {

// The catalogue the windows start with unless a test gives another.
inline std::vector<std::string> StandardCatalogue() { return ShapedCatalogue(55, 89, 16, 110); }

class WindowTest : public ::testing::Test {
 protected:
  ~WindowTest() override {
    DestroyWindows();
    ResetCore();
  }

  // Starts the program; a catalogue of nullptr means no "Data.txt" at all.
  void Start(const std::vector<std::string>* catalogue) {
    ResetCore();
    if (catalogue) folder.WriteText("Data.txt", CatalogueText(*catalogue));
    folder.WriteText("Help.txt", "Kelvorn help\r\nSecond line\r\n");
    const InFolder inside(folder.Path());
    CreateWindows();
  }
  void SetUp() override {
    const auto catalogue = StandardCatalogue();
    Start(&catalogue);
  }

  static void ResetCore() {
    Catalogue.clear();
    SectionMarks = {};
  }

  // An item file of a format, made by setting fields by name on an empty record.
  std::string WriteItem(const std::string& name, ItemFormat format, const std::function<void(RecordView&)>& fill = {}) {
    ItemRecord bytes{};
    RecordView record(bytes, format);
    if (fill) fill(record);
    return folder.Write(name, {bytes.begin(), bytes.end()});
  }

  void Load(const std::string& path) {
    dialogs.PickNext(path);
    Form1->BitBtn1->click();
  }
  void Save(const std::string& path) {
    dialogs.PickNext(path);
    Form1->BitBtn2->click();
  }

  // Clicks the main window's button that opens a modal window, runs `use` on that window while it
  // is open (`use` closes it), and checks that it ran.
  template <typename Window>
  static void WithModal(toolkit::Button* opener, const std::function<void(Window&)>& use) {
    DuringNextModal during([&](QWidget& window) { use(static_cast<Window&>(window)); });
    opener->click();
    EXPECT_TRUE(during.Ran());
  }

  // Opens the side windows by their keys, F2, F3, F5 and F6, each pressed in the main window while it
  // is the active one: the side window opened before may have taken that from it.
  static void OpenSideWindowsByTheirKeys() {
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5, Qt::Key_F6}) {
      ShowActive(*Form1);
      QTest::keyClick(Form1->Edit24, key);
    }
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const toolkit::Message& message : messages.Shown()) texts.push_back(message.text);
    return texts;
  }

  TempFolder folder;
  ScriptedFileDialogs dialogs;
  ScriptedMessages messages;
};

}  // namespace kelvorn
