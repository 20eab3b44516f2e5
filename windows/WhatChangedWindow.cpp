/*
 * Compares the document's saved record with its current one and lists the fields that differ, with
 * buttons that hand the reverting to the main window. Draw rebuilds the list, the notes and the
 * state of the revert buttons together, and fills fields_ in step with the list's lines, so that a
 * row number leads back to its field. Edits reach Draw through watch_, which skips it while the
 * window is hidden; OpenOrClose therefore draws before it shows.
 */
#include "windows/WhatChangedWindow.h"

#include <QPointer>
#include <QString>
#include <cstdio>

#include "windows/main_window_words.h"
#include "catalogue/catalogue_lists.h"
#include "items/field_texts.h"
#include "items/item_differences.h"
#include "items/user_errors.h"
#include "toolkit/accessible_text.h"
#include "toolkit/code_page.h"

using namespace kelvorn;

WhatChangedWindow* ChangesWindow = nullptr;

namespace {

constexpr int margin = 8;
constexpr int clientWidth = 460;
constexpr int listHeight = 260;
constexpr char nothingChanged[] = "Nothing has changed since the item was loaded or saved.";
constexpr char noNotes[] = "Every text typed stores what it says.";

// The field's text as the main window shows it, its catalogue entry for a code where the catalogue
// has one; the number where no control can show the value.
std::string FieldText(const RecordView& record, FieldId field) {
  // A field the record's format lacks has no value to read, so this test comes before the others.
  if (!record.Has(field)) return "(none in this format)";
  const std::optional<std::string> shown = ShownText(record, field);
  if (!shown) return std::to_string(record.Value(field));
  // A failed lookup falls through to the last line, which gives the shown text without the
  // catalogue's entry.
  if (const auto list = ListOfField(field)) {
    try {
      return LookupEntry(*list, record.Value(field));
    } catch (const UserError&) {
      // A catalogue too short for the list: the code alone.
    }
  }
  return FieldOf(field).kind == FieldKind::Name ? "\"" + *shown + "\"" : *shown;
}

std::string FieldBytes(const RecordView& record, FieldId field) {
  const auto offset = OffsetOf(field, record.Format());
  if (!offset) return "-";
  std::string text;
  for (std::size_t i = 0; i < FieldOf(field).size; ++i) {
    // Room for two hex digits and the terminating zero. Bytes stand in stored order, so 10
    // followed by 255 gives "0A FF".
    char byte[4];
    std::snprintf(byte, sizeof byte, "%02X", record.Bytes()[*offset + i]);
    text += (i == 0 ? "" : " ") + std::string(byte);
  }
  return text;
}

}  // namespace

WhatChangedWindow::WhatChangedWindow(TForm1& mainWindow)
    : toolkit::Form(&mainWindow), mainWindow_(mainWindow), watch_(this, [this] {
        if (isVisible()) Draw();
      }) {
  SetCaption("What changed");
  // Opening the window leaves the keyboard focus where it was, so typing in the main window can go
  // on.
  setAttribute(Qt::WA_ShowWithoutActivating);
  Changes = new toolkit::ListBox(this, margin, margin, clientWidth - 2 * margin, listHeight);
  // `top` runs down the window: the check box at 8 + 260 + 6 = 274, the notes at 298, the buttons
  // at 416, and so a client height of 416 + 25 + 8 = 449.
  int top = margin + listHeight + 6;
  BytesBox = new toolkit::CheckBox(this, margin, top, 120, "Show &bytes");
  top += 24;
  Notes = new toolkit::TextViewer(this, margin, top, clientWidth - 2 * margin, 110);
  Notes->SetCodePage(toolkit::CodePage::Western1252);
  top += 110 + 8;
  RevertFieldButton = new toolkit::Button(this, margin, top, 97, "Revert &field");
  RevertAllButton = new toolkit::Button(this, margin + 97 + 6, top, 85, "Revert &all");
  CloseButton = new toolkit::Button(this, clientWidth - margin - 75, top, 75, "&Close");
  SetClientSize(clientWidth, top + 25 + margin);
  toolkit::SetAccessibleText(*Changes, "Fields changed", "Each field that differs from the file, then and now");
  toolkit::SetAccessibleText(*Notes, "Notes", "Typed texts that store something else");

  RevertFieldButton->SetOnClick([this] { RevertFieldButtonClick(); });
  RevertAllButton->SetOnClick([this] { RevertAllButtonClick(); });
  CloseButton->SetOnClick([this] { Close(); });
  Changes->SetOnChange([this] {
    const int row = Changes->ItemIndex();
    // The "nothing has changed" line is a row without a field: row 0 fails the second test when
    // fields_ is empty.
    RevertFieldButton->setEnabled(row >= 0 && row < static_cast<int>(fields_.size()));
  });
  connect(BytesBox, &QCheckBox::toggled, this, [this] { watch_.Request(); });
  AddShortcut(QKeySequence(Qt::Key_F5), [this] { OpenOrClose(); });
  mainWindow.LendUndoTo(*this);
  watch_.WatchControlsOf(mainWindow);
  // The document outlives the window.
  mainWindow.Document.AddListener([window = QPointer<WhatChangedWindow>(this)](DocumentChange) {
    if (window) window->watch_.Request();
  });
}

void OfferWhatChangedWindow(TForm1& mainWindow) {
  mainWindow.AddShortcut(QKeySequence(Qt::Key_F5), [&mainWindow] { OpenOrCloseWhatChangedWindow(mainWindow); });
}

void OpenOrCloseWhatChangedWindow(TForm1& mainWindow) {
  if (ChangesWindow == nullptr) ChangesWindow = new WhatChangedWindow(mainWindow);
  ChangesWindow->OpenOrClose();
}

void WhatChangedWindow::OpenOrClose() {
  if (isVisible()) {
    Close();
    return;
  }
  Draw();
  PlaceBeside(mainWindow_);
  show();
}

void WhatChangedWindow::Draw() {
  const ItemDocument& document = mainWindow_.Document;
  // Cleared even when no item is loaded, so that no row leads to a field of an earlier item.
  fields_.clear();
  std::vector<std::string> lines;
  if (document.Format() != ItemFormat::None) {
    const RecordView saved = document.Saved();
    const RecordView now = document.Current();
    const MainWindowWords words(mainWindow_, now.Format());
    for (const FieldId field : DifferingFields(saved, now)) {
      std::string line = words.FieldWord(field) + ": " + FieldText(saved, field) + " -> " + FieldText(now, field);
      if (BytesBox->Checked()) line += "   [" + FieldBytes(saved, field) + " -> " + FieldBytes(now, field) + "]";
      lines.push_back(std::move(line));
      fields_.push_back(field);
    }
  }
  // Read before the lines are replaced. The row is kept, not the field: when row 1 of rows 0 to 2
  // is reverted, row 1 then holds the former row 2.
  const int chosen = Changes->ItemIndex();
  Changes->SetItems(lines.empty() ? std::vector<std::string>{nothingChanged} : lines);
  if (chosen >= 0 && chosen < static_cast<int>(fields_.size())) Changes->SetItemIndex(chosen);
  // Set here too, as a redraw can empty fields_ without the user choosing another row.
  RevertFieldButton->setEnabled(!fields_.empty() && Changes->ItemIndex() >= 0);
  RevertAllButton->setEnabled(!fields_.empty());

  std::string notes;
  for (const std::string& note : mainWindow_.StoreNotes()) {
    // 0x95 is the bullet in Windows-1252, the code page set for Notes; the UTF-8 note is converted
    // to the same code page before the two are joined.
    notes += "\x95 " + toolkit::FromDisplay(QString::fromUtf8(note.c_str()), toolkit::CodePage::Western1252) + "\n";
  }
  Notes->SetText(notes.empty() ? noNotes : notes);
}

void WhatChangedWindow::RevertFieldButtonClick() {
  const int chosen = Changes->ItemIndex();
  if (chosen < 0 || chosen >= static_cast<int>(fields_.size())) return;
  mainWindow_.RevertField(fields_[static_cast<std::size_t>(chosen)]);
}

void WhatChangedWindow::RevertAllButtonClick() { mainWindow_.RevertAll(); }
