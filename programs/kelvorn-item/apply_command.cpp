// apply: stores into each file the texts of a document that show --json printed and a user or jq
// then changed, exactly as set stores them. Only what differs from the file is stored: a text that
// is not what the file shows, or else bytes in "raw" that are not the file's. An unedited document
// so changes no file, and a field the editor would save differently stays as it is.

#include <memory>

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

int ApplyItem(const Json& value, std::size_t number, const std::string& documentName, bool dryRun, Output& out) {
  const std::optional<std::string> path = FileOfItem(value);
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
  return SaveEditedItem(*item, *edited, {*path, dryRun, PrintableUtf8Text(*path) + ": "}, out);
}

int ApplyDocument(const ApplyRequest& request, Output& out) {
  const std::string documentName = request.document == StandardInputName ? StandardInputShown : request.document;
  int status = Success;
  try {
    ForEachDocumentItem(ReadWholeInput(request.document), [&](std::size_t number, const Json& item) {
      if (ApplyItem(item, number, documentName, request.dryRun, out) != Success) status = Failure;
    });
  } catch (const UserError& error) {
    ReportFileError(documentName, error.what());
    return Failure;
  }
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
