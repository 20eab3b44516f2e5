// The item as a document in the windows: the mark of unsaved changes, the question before they are
// lost, undo and redo across boxes and windows, and the save that goes to the file loaded.

#include <QTest>

#include "windows/Convert.h"
#include "windows/Nepoznati.h"
#include "support/active_window.h"
#include "support/file_bytes.h"
#include "window_fixture.h"

using namespace kelvorn;

namespace {

using toolkit::SaveAnswer;

// Loads or makes an item, edits it, then exits, loads, converts or undoes, and checks the
// questions asked and the bytes on disk. Answers and picked file names are queued before the
// action, because the question or dialog comes up inside the click. LoadPriced writes a HIF file
// with a known price and loads it, and FilePrice reads the price back from the file itself, so a
// save is judged by the disk and not by the window. The message list grows from step to step, so
// the test that goes through many rounds clears it in each.
class UnsavedChanges : public WindowTest {
 protected:
  std::string LoadPriced(const std::string& name, std::int32_t price) {
    const std::string path =
        WriteItem(name, ItemFormat::Hif, [price](RecordView& item) { item.SetValue(FieldId::Price, price); });
    Load(path);
    return path;
  }
  static std::int32_t FilePrice(const std::string& path) {
    // A named variable, because RecordView works on the record it is given; the format comes from
    // the file's extension.
    ItemRecord bytes = ReadRecordFile(path);
    return RecordView(bytes, FormatOfFileName(path)).Value(FieldId::Price);
  }
  static toolkit::Message SaveQuestion(const std::string& name) {
    return {toolkit::MessageKind::SaveQuestion, "Kelvorn v1.5", "Save changes to " + name + "?"};
  }
};

// One way to lose the edits, as a row of the table below. The dialogs are handed to run because
// its lambdas capture nothing and could not reach the fixture.
struct LosingWay {
  const char* name;
  // Does what would lose the edits; true when the item was replaced or the window closed.
  std::function<bool(ScriptedFileDialogs& dialogs, const std::string& other)> run;
};

TEST_F(UnsavedChanges, EveryWayOfLosingEditsAsksAndEachAnswerDoesWhatItSays) {
  const LosingWay ways[] = {
      {"Exit",
       [](ScriptedFileDialogs&, const std::string&) {
         Form1->Button2->click();
         return !Form1->isVisible();
       }},
      {"closing", [](ScriptedFileDialogs&, const std::string&) { return Form1->close(); }},
      {"Load",
       [](ScriptedFileDialogs& dialogs, const std::string& other) {
         dialogs.PickNext(other);
         Form1->BitBtn1->click();
         return Form1->Document.Origin().saveName == other;
       }},
      {"a drop",
       [](ScriptedFileDialogs&, const std::string& other) {
         Form1->FormDropFiles({{other}, 0});
         return Form1->Document.Origin().saveName == other;
       }},
  };
  for (const LosingWay& way : ways) {
    for (const SaveAnswer answer : {SaveAnswer::Cancel, SaveAnswer::Discard, SaveAnswer::Save}) {
      // A round that ended in Cancel leaves its edits, so the load on the next line would ask
      // about them. The answer is queued just for that case, since without changes no question
      // takes it.
      if (Form1->HasUnsavedChanges()) messages.AnswerSaveNext(SaveAnswer::Discard);
      const std::string path = LoadPriced("a.hif", 10);
      const std::string other = WriteItem("other.hif", ItemFormat::Hif);
      // The rounds that exit or close have hidden the window, and a window still hidden would make
      // the next Exit round look as if it had worked.
      Form1->show();
      Form1->Edit30->SetText("99");
      messages.Clear();
      messages.AnswerSaveNext(answer);
      const bool replaced = way.run(dialogs, other);
      const std::string label = std::string(way.name) + " " + std::to_string(static_cast<int>(answer));
      EXPECT_EQ(messages.Shown(), std::vector<toolkit::Message>{SaveQuestion("a.hif")}) << label;
      EXPECT_EQ(replaced, answer != SaveAnswer::Cancel) << label;
      // 99 reaches the file under Save alone. No name is queued for that save, since an item
      // loaded from a file goes straight back to it.
      EXPECT_EQ(FilePrice(path), answer == SaveAnswer::Save ? 99 : 10) << label;
      if (answer == SaveAnswer::Cancel) {
        EXPECT_EQ(Form1->Edit30->Text(), "99") << label;
      }
      messages.Clear();
    }
  }
}

TEST_F(UnsavedChanges, NothingIsAskedWithoutChangesOrOnceTheyAreUndoneOrSaved) {
  const std::string path = LoadPriced("a.hif", 10);
  const std::string caption = Form1->Caption();
  EXPECT_FALSE(Form1->isWindowModified());
  Form1->Edit30->SetText("11");
  EXPECT_TRUE(Form1->isWindowModified());
  // Qt puts its mark of changes in the place of [*] in a window title and shows nothing there
  // while the window is unmodified; Caption gives the title without it.
  EXPECT_EQ(Form1->windowTitle().toStdString(), caption + "[*]");
  EXPECT_EQ(Form1->Caption(), caption);
  Form1->UndoEdit();
  EXPECT_FALSE(Form1->isWindowModified());
  EXPECT_EQ(Form1->Edit30->Text(), "10");
  Load(path);
  Form1->Edit30->SetText("12");
  Save(path);
  EXPECT_FALSE(Form1->isWindowModified());
  Load(path);
  EXPECT_TRUE(messages.Shown().empty()) << MessageTexts().front();
  EXPECT_EQ(FilePrice(path), 12);
}

TEST_F(UnsavedChanges, ABoxWhoseTextCannotBeStoredCountsAsAChange) {
  LoadPriced("a.hif", 10);
  // This text cannot be stored as a number, so the box alone makes the item count as modified.
  Form1->Edit9->SetText("x");
  EXPECT_TRUE(Form1->isWindowModified());
  messages.AnswerSaveNext(SaveAnswer::Save);
  Form1->Button2->click();
  // The save stops at the box, with its error, and the window stays.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Save changes to a.hif?", "'x' is not a valid integer value."}));
  EXPECT_TRUE(Form1->isWindowModified());
}

TEST_F(UnsavedChanges, AnItemWithNoFileIsSavedThroughTheDialogWhoseCancelCancels) {
  ItemRecord made{};
  RecordView(made, ItemFormat::Itm).SetNameField(FieldId::IdentifiedName, StoreName("Ring"));
  Form1->ShowMadeItem(ItemFormat::Itm, made);
  Form1->Edit30->SetText("5");
  messages.AnswerSaveNext(SaveAnswer::Save);
  // Without a file behind it the item needs a name, so Save leads on to the file dialog.
  // Cancelling there cancels the close too, and the edits stay for the second try below.
  dialogs.CancelNext();
  EXPECT_FALSE(Form1->close());
  EXPECT_EQ(messages.Shown(), std::vector<toolkit::Message>{SaveQuestion("new Ring")});

  const std::string chosen = folder.File("ring.itm");
  messages.AnswerSaveNext(SaveAnswer::Save);
  dialogs.PickNext(chosen);
  EXPECT_TRUE(Form1->close());
  EXPECT_EQ(FilePrice(chosen), 5);
}

TEST_F(UnsavedChanges, ARelativeNameIsSavedToTheFileLoadedNotToTheSameNameInTheStartFolder) {
  std::filesystem::create_directory(folder.File("items"));
  const std::string loaded = WriteItem("items/x.itm", ItemFormat::Itm);
  // A decoy of the same base name in the start folder, with its own byte pattern, so that a save
  // to the wrong file would show.
  const std::string sameName = folder.Write("x.itm", Pattern(400, 3));
  {
    const InFolder inside(folder.Path());
    Form1->LoadItem("items/x.itm");
  }
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + loaded + " ]");
  Form1->Edit30->SetText("8");
  dialogs.CancelNext();
  Form1->BitBtn2->click();
  EXPECT_EQ(dialogs.Asked().back().fileName, loaded);
  // Back in the start folder, where the bare name x.itm would lead to the decoy, the save must
  // still go by the full path taken at the load.
  const InFolder inside(folder.Path());
  messages.AnswerSaveNext(SaveAnswer::Save);
  Form1->Button2->click();
  EXPECT_EQ(FilePrice(loaded), 8);
  EXPECT_EQ(TempFolder::Read(sameName), Pattern(400, 3));
}

TEST_F(UnsavedChanges, UndoAndRedoWalkTypingInTwoBoxesAndAConversion) {
  const std::string path = LoadPriced("a.hif", 10);
  const ItemRecord loaded = Form1->Document.Record(ItemFormat::Hif);
  ShowActive(*Form1);
  Form1->Edit30->setFocus();
  // Selecting the old text makes the first key replace it. The three keys typed make one step of
  // undo, and typing in Edit2 begins another.
  Form1->Edit30->selectAll();
  QTest::keyClicks(Form1->Edit30, "123");
  const ItemRecord priced = Form1->Document.Record(ItemFormat::Hif);
  Form1->Edit2->setFocus();
  Form1->Edit2->selectAll();
  QTest::keyClicks(Form1->Edit2, "45");
  const ItemRecord strong = Form1->Document.Record(ItemFormat::Hif);
  WithModal<TForm5>(Form1->Button5, [](TForm5& window) {
    window.Button2->click();
    window.Button3->click();
  });
  ASSERT_EQ(Form1->Document.Format(), ItemFormat::Itm);
  const ItemRecord converted = Form1->Document.Record(ItemFormat::Itm);

  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ItemFormat format;
    const ItemRecord* record;
    const char* price;
    const char* strength;
  };
  // Three undos take off the conversion, the strength and the price, and three redos put them back
  // in the order they were made, through both redo shortcuts. The record in a row is the copy
  // taken above that the item must equal after the key.
  const Step steps[] = {
      {Qt::Key_Z, Qt::ControlModifier, ItemFormat::Hif, &strong, "123", "45"},
      {Qt::Key_Z, Qt::ControlModifier, ItemFormat::Hif, &priced, "123", "0"},
      {Qt::Key_Z, Qt::ControlModifier, ItemFormat::Hif, &loaded, "10", "0"},
      {Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier, ItemFormat::Hif, &priced, "123", "0"},
      {Qt::Key_Y, Qt::ControlModifier, ItemFormat::Hif, &strong, "123", "45"},
      {Qt::Key_Y, Qt::ControlModifier, ItemFormat::Itm, &converted, "123", "45"},
  };
  for (const Step& step : steps) {
    // Inside a box: the item's undo, not the box's own.
    QTest::keyClick(Form1->Edit2, step.key, step.modifiers);
    EXPECT_EQ(Form1->Document.Format(), step.format) << step.price;
    EXPECT_EQ(Form1->Document.Record(step.format), *step.record) << step.price;
    EXPECT_EQ(Form1->Edit30->Text(), step.price);
    EXPECT_EQ(Form1->Edit2->Text(), step.strength);
  }
  EXPECT_TRUE(Form1->isWindowModified());
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ " + folder.File("a.Itm") + " ]");
  // The "Unknown values" window's store is a step too.
  WithModal<TForm4>(Form1->Button6, [](TForm4& window) {
    window.Edits[0]->SetText("77");
    window.Button2->click();
  });
  EXPECT_EQ(Form1->Document.Current().Value(FieldId::Unknown0), 77);
  QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Form1->Document.Record(ItemFormat::Itm), converted);
  messages.AnswerSaveNext(SaveAnswer::Discard);
  Form1->Button2->click();
  EXPECT_EQ(TempFolder::Read(path), std::vector<std::uint8_t>(loaded.begin(), loaded.end()));
}

}  // namespace

namespace {

TEST_F(UnsavedChanges, EachListChoiceIsAStepAndTypingInABoxIsOne) {
  LoadPriced("a.hif", 10);
  ShowActive(*Form1);
  toolkit::ComboBox* type = Form1->ComboBox12;
  type->setFocus();
  const std::string first = type->Text();
  QTest::keyClick(type, Qt::Key_Down);
  const std::string second = type->Text();
  QTest::keyClick(type, Qt::Key_Down);
  // Ends the test if the second key did not move the choice, as at the end of a list, because
  // there would then be one step and not two to take back.
  ASSERT_NE(type->Text(), second);
  Form1->UndoEdit();
  EXPECT_EQ(type->Text(), second);
  Form1->UndoEdit();
  EXPECT_EQ(type->Text(), first);

  Form1->Edit31->setFocus();
  Form1->Edit31->selectAll();
  QTest::keyClicks(Form1->Edit31, "4567");
  // One undo takes back the four digits together: the box returns to 0, not to 456.
  Form1->UndoEdit();
  EXPECT_EQ(Form1->Edit31->Text(), "0");
  EXPECT_FALSE(Form1->isWindowModified());
}

}  // namespace

namespace {

TEST_F(UnsavedChanges, AConvertedItemIsSavedThroughTheDialogUnderItsNewName) {
  const std::string loaded = WriteItem("ring.itm", ItemFormat::Itm);
  Load(loaded);
  WithModal<TForm5>(Form1->Button5, [](TForm5& window) {
    window.Button1->click();
    window.Button3->click();
  });
  const std::string proposed = folder.File("ring.Hif");
  messages.AnswerSaveNext(SaveAnswer::Save);
  // The converted item was not loaded from a file of this name, so Save goes through the dialog.
  // The ITM file it came from must keep its zeros.
  dialogs.PickNext(proposed);
  EXPECT_TRUE(Form1->close());
  EXPECT_EQ(messages.Shown(), std::vector<toolkit::Message>{SaveQuestion("ring.Hif")});
  EXPECT_EQ(dialogs.Asked().back().fileName, proposed);
  EXPECT_EQ(TempFolder::Read(proposed).size(), RecordSize);
  EXPECT_EQ(TempFolder::Read(loaded), std::vector<std::uint8_t>(RecordSize, 0));
}

}  // namespace

namespace {

TEST_F(UnsavedChanges, AnItemFromAHerosSlotIsShownAsALoadShowsAFileAndSavedThroughTheDialog) {
  ItemRecord bytes{};
  RecordView(bytes, ItemFormat::Hif).SetValue(FieldId::Price, 40);
  Form1->ShowUnsavedItem(ItemFormat::Hif, bytes, HeroSlotOrigin("Aldric's right hand"));
  EXPECT_EQ(Form1->Caption(), "Kelvorn v1.5   [ Aldric's right hand ]");
  EXPECT_EQ(Form1->Edit30->Text(), "40");
  // A hero's slot is no file, so there is no name to offer, and until the first edit nothing
  // counts as unsaved.
  EXPECT_EQ(Form1->SaveDialog1.FileName(), "");
  EXPECT_FALSE(Form1->isWindowModified());
  Form1->Edit30->SetText("41");
  // One click uses this answer and both picks: the file to load is picked, the question about the
  // old item follows, and its Save asks for a name. The load then goes through.
  messages.AnswerSaveNext(SaveAnswer::Save);
  dialogs.PickNext(WriteItem("other.hif", ItemFormat::Hif));  // the file to load
  dialogs.PickNext(folder.File("taken.hif"));                 // then the name to save the hero's item as
  Form1->BitBtn1->click();
  EXPECT_EQ(messages.Shown(), std::vector<toolkit::Message>{SaveQuestion("Aldric's right hand")});
  EXPECT_EQ(FilePrice(folder.File("taken.hif")), 41);
  EXPECT_EQ(Form1->Document.Origin().saveName, folder.File("other.hif"));
}

}  // namespace

namespace {

TEST_F(UnsavedChanges, UndoInTheModalWindowsTakesTheItemBackAndTheyShowIt) {
  Load(WriteItem("a.hif", ItemFormat::Hif));
  WithModal<TForm4>(Form1->Button6, [](TForm4& window) {
    window.Edits[0]->SetText("5");
    window.Button2->click();
  });
  WithModal<TForm4>(Form1->Button6, [](TForm4& window) {
    EXPECT_EQ(window.Edits[0]->Text(), "5");
    // The key goes to a box inside the modal window, yet it undoes the store made in the previous
    // opening, and the box shows the item's value again at once.
    QTest::keyClick(window.Edits[0], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.Edits[0]->Text(), "0");
    window.Button1->click();
  });
  EXPECT_EQ(Form1->Document.Current().Value(FieldId::Unknown0), 0);
  WithModal<TForm5>(Form1->Button5, [](TForm5& window) {
    window.Button2->click();
    EXPECT_FALSE(window.Button2->isEnabled());
    // The click has already converted the item, so undo has a step to take back while the window
    // is open. Closing with Button3 afterwards does not convert it again, as the format checked
    // below shows.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window.Button2->isEnabled()) << "a HIF item again";
    window.Button3->click();
  });
  EXPECT_EQ(Form1->Document.Format(), ItemFormat::Hif);
}

}  // namespace
