// The save command: store every control into the current record and write it to the chosen file.

#include "windows/Glavni.h"
#include "windows/Glavni_orders.h"
#include <QFile>
#include <exception>

#include "files/file_paths.h"
#include "items/field_texts.h"
#include "items/user_errors.h"
#include "toolkit/code_page.h"
#include "toolkit/message_box.h"
#include "windows/window_texts.h"
#include "windows/window_title.h"

using namespace kelvorn;

void TForm1::BitBtn2Click() {
  if (SaveDialog1.Execute()) SaveItemTo(SaveDialog1.FileName());
}

bool TForm1::SaveItemTo(const std::string& path) {
  if (Document.Format() == ItemFormat::None) {
    toolkit::ShowMessage(window_texts::notAnItemFile);
    return false;
  }
  // The fields before a text that cannot be stored stay stored, as one step.
  std::exception_ptr failure;
  Document.Edit([&](RecordView& record) {
    try {
      StoreControls(record);
    } catch (const UserError&) {
      failure = std::current_exception();
    }
  });
  LearnControls();
  ShowUnsavedMark();
  if (failure) std::rethrow_exception(failure);
  if (Document.ChangedOnDisk(path) && !toolkit::AskYesNo(window_texts::changedOnDisk)) return false;
  Document.SaveTo(path);
  ForgetBoxStates();
  ShowUnsavedMark();
  SetCaption(window_title::CaptionFor(*Document.Origin().shownName));
  return true;
}

bool TForm1::MayReplaceItem() {
  if (!HasUnsavedChanges()) return true;
  switch (toolkit::AskSaveChanges(SaveChangesQuestion())) {
    case toolkit::SaveAnswer::Discard: return true;
    case toolkit::SaveAnswer::Cancel: return false;
    case toolkit::SaveAnswer::Save: break;
  }
  // The file loaded or saved last is written again; any other name, such as a converted item's,
  // goes through the dialog, which asks before it replaces a file.
  const ItemOrigin& origin = Document.Origin();
  if (origin.file && origin.file->path == origin.saveName) return SaveItemTo(origin.saveName);
  return SaveDialog1.Execute() && SaveItemTo(SaveDialog1.FileName());
}

std::string TForm1::SaveChangesQuestion() const {
  const ItemOrigin& origin = Document.Origin();
  const std::string name = origin.kind == OriginKind::File ? NameOf(origin.saveName) : origin.shownName.value_or("");
  return window_texts::SaveChangesText(
      toolkit::FromDisplay(QFile::decodeName(name.c_str()), toolkit::CodePage::Western1252));
}

void TForm1::StoreControls(RecordView& record) const {
  for (const FieldId field : main_window::storedOrder) StoreText(record, field, ControlText(field));
}
