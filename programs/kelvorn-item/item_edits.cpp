#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/item_edits.h"

#include <algorithm>

#include "files/write_batch.h"
#include "items/code_pages.h"
#include "items/field_bytes.h"
#include "items/field_editing.h"
#include "items/field_texts.h"
#include "items/item_files.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/file_status.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

// A text is edited first as the field's box would edit it when typed. Gives 'ItemType "1" stores 0F
// (a code is ...)' for a stored text that says something else; a name is quoted, as its spaces count.
std::optional<std::string> Store(RecordView& record, const FieldEdit& edit) {
  if (edit.kind == FieldEdit::Kind::Text) {
    const std::optional<StoreNote> note = StoreGivenText(record, edit.field, edit.value);
    if (!note) return std::nullopt;
    return StoreNoteText(FieldOf(edit.field).name, edit.field, edit.value, *note);
  }
  std::copy(edit.value.begin(), edit.value.end(), record.Bytes().begin() + *OffsetOf(edit.field, record.Format()));
  return std::nullopt;
}

bool SameFileAsItem(const ItemFile& item, const std::string& target) {
  return target == item.path || SameFile(target, item.path);
}

}  // namespace

std::optional<ItemFile> EditedItem(const ItemFile& item, const std::vector<FieldEdit>& edits, bool refusedBefore) {
  ItemFile edited = item;
  RecordView record = edited.View();
  bool refused = refusedBefore;
  std::vector<std::string> notes;
  for (const FieldEdit& edit : edits) {
    try {
      RequireField(record, edit.field);
    } catch (const UserError& error) {
      ReportFileError(item.path, error.what());
      refused = true;
      continue;
    }
    try {
      // A name ends at its first NUL byte, and a message that quoted one would end there too.
      if (edit.kind == FieldEdit::Kind::Text && edit.value.find('\0') != std::string::npos) throw NulInTextError();
      if (auto note = Store(record, edit)) notes.push_back(std::move(*note));
    } catch (const UserError& error) {
      // The message quotes the edited text, in the field's code page, as the window's does.
      const std::string message = DecodeToUtf8(error.what(), FieldOf(edit.field).editing.codePage);
      ReportFileError(item.path, std::string(FieldOf(edit.field).name) + ": " + message);
      refused = true;
    }
  }
  // A refused item stores nothing, so its notes would tell of what does not happen.
  if (refused) return std::nullopt;
  for (const std::string& note : notes) ReportFileNote(item.path, note);
  return edited;
}

int SaveEditedItem(const ItemFile& item, const ItemFile& edited, const SaveRequest& request, Output& out) {
  if (request.dryRun) {
    ItemFile original = item;
    ItemFile changed = edited;
    const RecordView before = original.View();
    const RecordView after = changed.View();
    for (const RecordField& field : RecordFields()) {
      if (after.Has(field.id) && !SameField(before, after, field.id)) {
        out << request.linePrefix << ChangeLine(field.id, before, after) << '\n';
      }
    }
    return Success;
  }
  const bool itsOwnFile = SameFileAsItem(item, request.target);
  if (edited.bytes == item.bytes && itsOwnFile) return Success;
  // Its own file must still be the one read, or the save would undo what another program wrote.
  const FileSeen* seen = itsOwnFile ? &item.seen : nullptr;
  if (request.batch != nullptr) {
    request.batch->Add(request.target,
                       std::string(reinterpret_cast<const char*>(edited.bytes.data()), edited.bytes.size()), seen);
    return Success;
  }
  try {
    WriteRecordFile(request.target, edited.bytes, seen);
  } catch (const UserError& error) {
    ReportFileError(request.target, error.what());
    return Failure;
  }
  return Success;
}

}  // namespace kelvorn::cli
