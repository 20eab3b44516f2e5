// The main window and the item document: each control's edit goes into the document, the mark and
// the question for unsaved changes, undo and redo, putting fields back, and the conversion.

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <algorithm>

#include "windows/Glavni.h"
#include "windows/Glavni_layout.h"
#include "windows/Glavni_orders.h"
#include "windows/main_window_words.h"
#include "catalogue/catalogue_lists.h"
#include "items/field_editing.h"
#include "items/field_texts.h"
#include "items/item_differences.h"
#include "items/item_files.h"
#include "items/user_errors.h"
#include "toolkit/handler.h"
#include "windows/window_texts.h"
#include "windows/window_title.h"

using namespace kelvorn;

namespace {

// Which edits join into one step while they follow each other: the typing in one box, and a quality
// button with the unique number it sets or that was chosen for it. A choice from a list, a check
// mark and a text set by a command are steps of their own.
std::optional<int> StepKeyOf(FieldId field, bool typed) {
  const int quality = static_cast<int>(FieldId::Quality);
  if (field == FieldId::Quality) return quality;
  if (field == FieldId::UniqueNumber && !typed) return quality;
  if (typed) return static_cast<int>(field);
  return std::nullopt;
}

}  // namespace

void TForm1::WatchFieldControls() {
  const auto edited = [this](FieldId field) { return [this, field] { ControlEdited(field); }; };
  for (const main_window::EditPlacement& place : main_window::editPlacements) {
    connect(this->*place.control, &QLineEdit::textChanged, this, edited(place.field));
  }
  for (const ListDefinition& definition : CatalogueLists()) {
    connect(ComboBoxOf(definition.list), &QComboBox::editTextChanged, this, edited(definition.field));
  }
  for (toolkit::RadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) {
    connect(button, &QAbstractButton::toggled, this, edited(FieldId::Quality));
  }
  for (const FieldId flag : {FieldId::Identified, FieldId::UseAllowed}) {
    connect(CheckBoxOf(flag), &QAbstractButton::toggled, this, edited(flag));
  }
}

void TForm1::ControlEdited(FieldId field) {
  if (showing_) return;
  const std::size_t index = static_cast<std::size_t>(field);
  const std::optional<StoredControl> stored = LearnControl(field, StoreNoting::ForAnEdit);
  storeNotes_[index].reset();
  if (controlFacts_[index].unstorable) {
    // The box keeps the text, and the save names it; until then the item has a change no file holds.
    // An item of no format stores nothing, so nothing is kept from it.
    unstorable_[index] = Document.Format() != ItemFormat::None;
  } else {
    unstorable_[index] = false;
    // The document now holds what the control shows.
    controlFacts_[index].storedOtherwise.clear();
    if (stored) {
      storeNotes_[index] = StoreNoteLine(field, stored->note);
      Document.Edit([&](RecordView& record) { record.Bytes() = stored->record; }, StepKeyOf(field, Typed(field)));
    }
  }
  ShowUnsavedMark();
}

std::optional<TForm1::StoredControl> TForm1::LearnControl(FieldId field, StoreNoting noting) {
  ControlFacts& facts = controlFacts_[static_cast<std::size_t>(field)];
  facts = {};
  facts.text = ControlText(field);
  if (field == FieldId::Name || field == FieldId::IdentifiedName) {
    facts.unheldCharacters = EditBoxOf(field)->UnheldCharacters();
  }
  const ItemFormat format = Document.Format();
  if (format == ItemFormat::None) return std::nullopt;
  const ItemRecord& current = Document.Current().Bytes();
  StoredControl stored{current, std::nullopt};
  RecordView record(stored.record, format);
  try {
    if (noting == StoreNoting::ForAnEdit) {
      stored.note = StoreGivenText(record, field, EnteredText(field), facts.text);
    } else {
      StoreText(record, field, facts.text);
    }
  } catch (const UserError& error) {
    facts.unstorable = error.what();
    return std::nullopt;
  }
  const auto first = stored.record.begin() + static_cast<std::ptrdiff_t>(*OffsetOf(field, format));
  const auto last = first + static_cast<std::ptrdiff_t>(FieldOf(field).size);
  if (stored.record != current) facts.storedOtherwise.assign(first, last);
  return stored;
}

void TForm1::LearnControls() {
  for (const FieldId field : main_window::storedOrder) LearnControl(field, StoreNoting::None);
}

bool TForm1::Typed(FieldId field) const {
  // A box's text counts as modified from the user's first keystroke until code sets it again, as
  // a load does and as a list box does for a chosen entry.
  if (const toolkit::EditBox* box = EditBoxOf(field)) return box->Typed();
  if (const auto list = ListOfField(field)) return ComboBoxOf(*list)->lineEdit()->isModified();
  return false;
}

std::string TForm1::EnteredText(FieldId field) const {
  QString entered;
  if (const toolkit::EditBox* box = EditBoxOf(field)) {
    entered = box->EnteredText();
  } else if (const auto list = ListOfField(field)) {
    entered = ComboBoxOf(*list)->currentText();
  } else {
    // A quality's name or a flag's text, which no one types.
    return ControlText(field);
  }
  return entered.toUtf8().toStdString();
}

std::optional<std::string> TForm1::StoreNoteLine(FieldId field, std::optional<StoreNote> note) const {
  if (!note) return std::nullopt;
  // The card has a note of its own for characters the code page lacks, which counts them.
  auto& adjustments = note->adjustments;
  adjustments.erase(std::remove(adjustments.begin(), adjustments.end(), TextAdjustment::UnheldAsQuestionMarks),
                    adjustments.end());
  if (adjustments.empty() && !note->rule) return std::nullopt;
  return StoreNoteText(MainWindowWords(*this, Document.Format()).FieldWord(field), field, EnteredText(field), *note);
}

std::vector<std::string> TForm1::StoreNotes() const {
  std::vector<std::string> notes;
  for (const auto& note : storeNotes_) {
    if (note) notes.push_back(*note);
  }
  return notes;
}

void TForm1::ForgetBoxStates() {
  unstorable_ = {};
  storeNotes_ = {};
}

void TForm1::RevertField(FieldId field) {
  const RecordView saved = Document.Saved();
  Document.Edit([&](RecordView& record) { kelvorn::RevertField(saved, record, field); });
  ShowDocument();
}

void TForm1::RevertAll() {
  Document.RevertAll();
  ShowDocument();
}

bool TForm1::HasUnsavedChanges() const {
  // The empty item of the start is no item a save could write.
  if (Document.Format() == ItemFormat::None || Document.Origin().kind == OriginKind::Nothing) return false;
  return Document.Modified() || std::find(unstorable_.begin(), unstorable_.end(), true) != unstorable_.end();
}

void TForm1::ShowUnsavedMark() { SetModified(HasUnsavedChanges()); }

void TForm1::closeEvent(QCloseEvent* event) {
  bool mayClose = false;
  toolkit::RunGuarded([&] { mayClose = MayReplaceItem(); });
  if (mayClose) {
    toolkit::Form::closeEvent(event);
  } else {
    event->ignore();
  }
}

void TForm1::ConvertItem(ItemFormat target) {
  Document.Convert(target);
  SaveDialog1.SetFilter(window_texts::SaveFilterFor(target));
  SaveDialog1.SetFileName(RenamedForFormat(SaveDialog1.FileName(), target));
  SetCaption(window_title::CaptionFor(SaveDialog1.FileName()));
  // The controls stay as they are, over a record of another layout.
  LearnControls();
  ShowUnsavedMark();
}

void TForm1::UndoEdit() {
  if (!Document.CanUndo()) return;
  Document.Undo();
  ShowDocument();
}

void TForm1::RedoEdit() {
  if (!Document.CanRedo()) return;
  Document.Redo();
  ShowDocument();
}

void TForm1::LendUndoTo(toolkit::Form& window, toolkit::Handler after) {
  window.SetOnUndoRedo(
      [this, after] {
        UndoEdit();
        if (after) after();
      },
      [this, after] {
        RedoEdit();
        if (after) after();
      });
}

void TForm1::ShowDocument() {
  const ItemOrigin& origin = Document.Origin();
  SetCaption(origin.shownName ? window_title::CaptionFor(*origin.shownName)
                              : std::string(window_title::ApplicationTitle));
  SaveDialog1.SetFileName(origin.saveName);
  ForgetBoxStates();
  const ItemFormat format = Document.Format();
  if (format != ItemFormat::None) {
    SaveDialog1.SetFilter(window_texts::SaveFilterFor(format));
    const bool otherFormat = listsFormat_ != format;
    ShowItem(false);
    if (otherFormat) FormatLoaded();
  }
  ShowUnsavedMark();
}
