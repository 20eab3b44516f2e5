// apply: stores into each file the texts of a document that show --json printed and a user or jq
// then changed, exactly as set stores them. Only what differs from the file is stored: a text that
// is not what the file shows, or else bytes in "raw" that are not the file's. An unedited document
// so changes no file, and a field the editor would save differently stays as it is.

#include <memory>

#include "files/write_batch.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/hex_text.h"
#include "programs/kelvorn-item/input_text.h"
#include "programs/kelvorn-item/item_document.h"
#include "programs/kelvorn-item/item_edits.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/json_text.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

struct ApplyRequest {
  std::string document = StandardInputName;
  bool dryRun = false;
};

// The item's file: the exact bytes of "fileRaw" where the name is not UTF-8, else "file".
std::optional<std::string> FileOfItem(const Json& item) {
  if (!item.is_object() || !item.contains("fields") || !item["fields"].is_object()) return std::nullopt;
  if (item.contains(FileBytesMember)) {
    const Json& raw = item[FileBytesMember];
    return raw.is_string() ? BytesOfHexText(raw.get_ref<const std::string&>()) : std::nullopt;
  }
  if (!item.contains("file") || !item["file"].is_string()) return std::nullopt;
  return item["file"].get<std::string>();
}

// The edit a field's member asks for, none when it asks for what the file holds. A field the layout
// lacks is asked for by any text or bytes at all, and EditedItem refuses it as it refuses set's.
std::optional<FieldEdit> EditOfMember(const RecordView& record, FieldId field, const Json& member) {
  if (!member.is_object()) throw MemberTypeError(FieldOf(field).name, "an object");
  const auto text = member.find("text");
  if (text != member.end() && !text->is_null()) {
    if (!text->is_string()) throw MemberTypeError("text", "a string or null");
    const std::string& given = text->get_ref<const std::string&>();
    if (!record.Has(field) || ShownUtf8(record, field) != given) return FieldEdit{field, FieldEdit::Kind::Text, given};
  }
  const auto raw = member.find("raw");
  if (raw == member.end()) return std::nullopt;
  if (!raw->is_string()) throw MemberTypeError("raw", "a string");
  if (!record.Has(field)) return FieldEdit{field, FieldEdit::Kind::Bytes, ""};
  const std::string& hex = raw->get_ref<const std::string&>();
  const std::string current = RawHex(record, field);
  // As show printed it: by far the most members, told apart without reading their digits.
  if (hex == current) return std::nullopt;
  const std::optional<std::string> bytes = BytesOfHexText(hex);
  if (!bytes || bytes->size() != FieldOf(field).size) throw RawBytesError(hex, FieldOf(field).size);
  if (HexText(*bytes) == current) return std::nullopt;  // the same bytes in capitals
  return FieldEdit{field, FieldEdit::Kind::Bytes, *bytes};
}

struct ItemEdits {
  std::vector<FieldEdit> edits;
  bool refused = false;  // some member was refused, and the refusal reported
};

ItemEdits EditsOfItem(ItemFile& item, const Json& fields) {
  const RecordView record = item.View();
  ItemEdits asked;
  for (const auto& [name, member] : fields.items()) {
    FieldId field{};
    try {
      field = FieldOfName(name);
    } catch (const UserError& error) {
      ReportFileError(item.path, error.what());
      asked.refused = true;
      continue;
    }
    try {
      if (auto edit = EditOfMember(record, field, member)) asked.edits.push_back(std::move(*edit));
    } catch (const UserError& error) {
      ReportFileError(item.path, std::string(FieldOf(field).name) + ": " + error.what());
      asked.refused = true;
    }
  }
  return asked;
}

int ApplyItem(const Json& value, const std::optional<std::string>& path, std::size_t number,
              const std::string& documentName, WriteBatch* batch, bool dryRun, Output& out) {
  if (!path) {
    ReportFileError(documentName, DocumentItemError(number).what());
    return Failure;
  }
  std::optional<ItemFile> item = ReadItemOrReport(*path);
  if (!item) return Failure;
  // Every edit is tried, as set tries every assignment, and any refusal leaves the file as it was.
  const ItemEdits asked = EditsOfItem(*item, value["fields"]);
  const std::optional<ItemFile> edited = EditedItem(*item, asked.edits, asked.refused);
  if (!edited) return Failure;
  return SaveEditedItem(*item, *edited, {*path, dryRun, PrintableUtf8Text(*path) + ": ", batch}, out);
}

// The items whose saves wait in a batch, so that many go to disk together. What each item says is
// held back until its save is done, so that the messages come in the order of the document, each
// item's failure to save after what it said before.
class WaitingItems {
 public:
  // Applies the item, its save joining the batch.
  int Apply(const Json& value, std::size_t number, const std::string& documentName, Output& out) {
    const std::optional<std::string> path = FileOfItem(value);
    // The same file once more is read again only once its first save is done.
    if (path && batch_.Holds(*path)) Finish();
    const std::size_t savesBefore = batch_.Size();
    HoldMessages();
    int status = Failure;
    try {
      status = ApplyItem(value, path, number, documentName, &batch_, false, out);
    } catch (...) {
      items_.push_back({TakeHeldMessages(), std::nullopt});
      throw;
    }
    items_.push_back({TakeHeldMessages(), batch_.Size() > savesBefore ? path : std::nullopt});
    if (batch_.Full()) Finish();
    return status;
  }

  // Completes the saves that wait and prints what their items said; Failure when any save failed.
  int Finish() {
    std::vector<std::optional<std::string>> errors = batch_.Finish();
    auto error = errors.begin();
    int status = Success;
    for (const WaitingItem& item : items_) {
      PrintHeldMessages(item.messages);
      if (!item.savedAs) continue;
      if (*error) {
        ReportFileError(*item.savedAs, **error);
        status = Failure;
      }
      ++error;
    }
    items_.clear();
    return status;
  }

 private:
  struct WaitingItem {
    std::string messages;
    std::optional<std::string> savedAs;  // the file the item's save in the batch writes
  };
  WriteBatch batch_;
  std::vector<WaitingItem> items_;
};

int ApplyDocument(const ApplyRequest& request, Output& out) {
  const std::string documentName = request.document == StandardInputName ? StandardInputShown : request.document;
  WaitingItems waiting;
  int status = Success;
  const auto take = [&](std::size_t number, const Json& item) {
    const int applied = request.dryRun ? ApplyItem(item, FileOfItem(item), number, documentName, nullptr, true, out)
                                       : waiting.Apply(item, number, documentName, out);
    if (applied != Success) status = Failure;
  };
  try {
    ForEachDocumentItem(ReadWholeInput(request.document), take);
  } catch (const UserError& error) {
    if (waiting.Finish() != Success) status = Failure;
    ReportFileError(documentName, error.what());
    return Failure;
  }
  if (waiting.Finish() != Success) status = Failure;
  return status;
}

}  // namespace

Command SetupApplyCommand(CLI::App& program) {
  auto request = std::make_shared<ApplyRequest>();
  CLI::App* apply = program.add_subcommand(
      "apply", "Stores the texts changed in a document of show --json into their files, as set does");
  apply->add_flag("--dry-run", request->dryRun, "Prints each field that would change and writes nothing");
  apply->add_option("DOCUMENT", request->document, "The JSON document; standard input when none or -")->type_name("");
  return {apply, [request](const ProgramOptions&, Output& out) { return ApplyDocument(*request, out); }};
}

}  // namespace kelvorn::cli
