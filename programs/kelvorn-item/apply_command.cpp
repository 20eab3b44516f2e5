// apply: stores into each file the texts of a document that show --json printed and a user or jq
// then changed, exactly as set stores them. Only what the document changed is stored: a text that
// is not what its record shows, or else bytes in "raw" that are not the record's, where the record
// is the item's "record" as show printed it, or the file's bytes for a document without one. An
// unedited document so changes no file, and a field the editor would save differently stays as it
// is. A file changed since its document was made is left as it is unless --force.

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "files/file_stamp.h"
#include "files/write_batch.h"
#include "items/field_bytes.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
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

struct ApplyRequest {
  std::string document = StandardInputName;
  bool dryRun = false;
  bool force = false;  // edits a file changed since the document was made all the same
};

// The item's file: the exact bytes of "fileRaw" where the name is not UTF-8, else "file". Throws
// UserError for an item without one, and for a name with a NUL byte, which the system would cut
// short there and so take for another file.
std::string FileOfItem(const DocumentItem& item, std::size_t number) {
  if (!item.isObject || !item.fieldsObject) throw DocumentItemError(number);
  std::optional<std::string> name;
  if (item.fileRaw.kind != DocumentValue::Kind::Absent) {
    if (item.fileRaw.kind == DocumentValue::Kind::String) name = BytesOfHexText(item.fileRaw.text);
  } else if (item.file.kind == DocumentValue::Kind::String) {
    name = item.file.text;
  }
  if (!name) throw DocumentItemError(number);
  if (name->find('\0') != std::string::npos) throw NulInFileNameError(number);
  return *name;
}

// The record the document was made from ("record", as show --json prints it); none for a document
// written by hand, whose texts and bytes are then told apart from the file's.
std::optional<ItemRecord> RecordOfItem(const DocumentItem& item) {
  if (item.record.kind == DocumentValue::Kind::Absent) return std::nullopt;
  const std::optional<std::string> bytes =
      item.record.kind == DocumentValue::Kind::String ? BytesOfHexText(item.record.text) : std::nullopt;
  if (!bytes || bytes->size() != RecordSize) throw MemberTypeError("record", "400 bytes in hexadecimal");
  ItemRecord record{};
  std::copy(bytes->begin(), bytes->end(), record.begin());
  return record;
}

// The edit a field's member asks for, none when it asks for what the record holds. A field the
// layout lacks is asked for by any text or bytes at all, and EditedItem refuses it as it refuses
// set's.
std::optional<FieldEdit> EditOfMember(const RecordView& record, FieldId field, const DocumentField& member) {
  if (!member.isObject) throw MemberTypeError(FieldOf(field).name, "an object");
  const DocumentValue& text = member.text;
  if (text.kind != DocumentValue::Kind::Absent && text.kind != DocumentValue::Kind::Null) {
    if (text.kind != DocumentValue::Kind::String) throw MemberTypeError("text", "a string or null");
    if (!record.Has(field) || ShownUtf8(record, field) != text.text) {
      return FieldEdit{field, FieldEdit::Kind::Text, text.text};
    }
  }
  const DocumentValue& raw = member.raw;
  if (raw.kind == DocumentValue::Kind::Absent) return std::nullopt;
  if (raw.kind != DocumentValue::Kind::String) throw MemberTypeError("raw", "a string");
  if (!record.Has(field)) return FieldEdit{field, FieldEdit::Kind::Bytes, ""};
  const std::string& hex = raw.text;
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

// The field a member of "fields" names. Every item of a document names the same fields in the same
// words, which are so looked up once; names in other capitals, which a hostile document may vary
// without end, are looked up each time.
FieldId FieldOfMemberName(const std::string& name) {
  static std::unordered_map<std::string, FieldId> known;
  const auto found = known.find(name);
  if (found != known.end()) return found->second;
  const FieldId field = FieldOfName(name);
  if (FieldOf(field).name == name || FieldOf(field).alias == name) known.emplace(name, field);
  return field;
}

ItemEdits EditsOfItem(ItemFile& item, const std::vector<DocumentField>& fields) {
  const RecordView record = item.View();
  ItemEdits asked;
  for (const DocumentField& member : fields) {
    const std::string& name = member.name;
    FieldId field{};
    try {
      field = FieldOfMemberName(name);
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

// The fields whose bytes differ between two records of the same layout.
std::vector<FieldId> FieldsThatDiffer(ItemFile& a, ItemFile& b) {
  const RecordView before = a.View();
  const RecordView after = b.View();
  std::vector<FieldId> fields;
  for (const RecordField& field : RecordFields()) {
    if (before.Has(field.id) && !SameField(before, after, field.id)) fields.push_back(field.id);
  }
  return fields;
}

std::vector<std::string_view> NamesOf(const std::vector<FieldId>& fields) {
  std::vector<std::string_view> names;
  for (const FieldId field : fields) names.push_back(FieldOf(field).name);
  return names;
}

// `current` with the fields that `edited` changed in `made` taken from `edited`.
ItemFile WithEditsOf(ItemFile current, ItemFile& made, ItemFile& edited) {
  for (const FieldId field : FieldsThatDiffer(made, edited)) {
    const std::size_t offset = *OffsetOf(field, current.format);
    std::copy_n(edited.bytes.begin() + offset, FieldOf(field).size, current.bytes.begin() + offset);
  }
  return current;
}

// What this run saved in a file, as digests of its bytes before the run's first save of it and
// after its last: a later item of the document that names the file again finds it changed by the
// run itself, not since the document was made.
struct OwnSave {
  std::size_t before;
  std::size_t after;
};

std::size_t DigestOf(const ItemRecord& record) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}

// Applies one item; where its save joins `batch`, `saved` takes what it saves.
int ApplyItem(const DocumentItem& value, const std::string& path, const ApplyRequest& request, WriteBatch* batch,
              const OwnSave* own, std::optional<OwnSave>& saved, Output& out) {
  std::optional<ItemFile> item = ReadItemOrReport(path);
  if (!item) return Failure;
  std::optional<ItemRecord> record;
  try {
    record = RecordOfItem(value);
  } catch (const UserError& error) {
    ReportFileError(path, error.what());
    return Failure;
  }
  // The edits are what the document changed in the record it was made from, so that what another
  // program changed in the file since stays; every edit is tried, as set tries every assignment,
  // and any refusal leaves the file as it was.
  ItemFile made = *item;
  if (record) made.bytes = *record;
  const ItemEdits asked = EditsOfItem(made, value.fields);
  std::optional<ItemFile> edited = EditedItem(made, asked.edits, asked.refused);
  if (!edited) return Failure;
  const std::size_t current = DigestOf(item->bytes);
  const bool ownBefore = own != nullptr && own->after == current;
  if (made.bytes != item->bytes) {
    // Applied already, as by an earlier run of the same document.
    if (edited->bytes == item->bytes) return Success;
    const bool changedByThisRun = ownBefore && own->before == DigestOf(made.bytes);
    if (!changedByThisRun && !request.force) {
      ReportFileError(path, ChangedSinceDocumentError(NamesOf(FieldsThatDiffer(made, *item))).what());
      return Failure;
    }
    edited = WithEditsOf(*item, made, *edited);
  }
  const std::size_t savesBefore = batch != nullptr ? batch->Size() : 0;
  const int status = SaveEditedItem(*item, *edited, {path, request.dryRun, PrintableUtf8Text(path) + ": ", batch}, out);
  if (batch != nullptr && batch->Size() > savesBefore) {
    saved = OwnSave{ownBefore ? own->before : current, DigestOf(edited->bytes)};
  }
  return status;
}

// The items whose saves wait in a batch, so that many go to disk together. What each item says is
// held back until its save is done, so that the messages come in the order of the document, each
// item's failure to save after what it said before.
class WaitingItems {
 public:
  // Applies the item, its save joining the batch; Failure when the item was refused. How its save
  // went, and those of the items before it, is told by Finish.
  int Apply(const DocumentItem& value, std::size_t number, const ApplyRequest& request, const std::string& documentName,
            Output& out) {
    std::string path;
    try {
      path = FileOfItem(value, number);
    } catch (const UserError& error) {
      ReportFileError(documentName, error.what());
      return Failure;
    }
    // The same file once more is read again only once its first save is done.
    if (batch_.Holds(path)) Finish();
    const auto stamp = StampOf(path);
    const auto own = stamp ? ownSaves_.find(KeyOf(*stamp)) : ownSaves_.end();
    HoldMessages();
    int applied = Failure;
    std::optional<OwnSave> saved;
    try {
      applied = ApplyItem(value, path, request, &batch_, own == ownSaves_.end() ? nullptr : &own->second, saved, out);
    } catch (...) {
      items_.push_back({TakeHeldMessages(), std::nullopt, std::nullopt});
      throw;
    }
    items_.push_back({TakeHeldMessages(), saved ? std::optional(path) : std::nullopt, saved});
    if (batch_.Full()) Finish();
    return applied;
  }

  // Completes the saves that wait and prints what their items said; Failure when any save failed,
  // in this batch or in any before it.
  int Finish() {
    std::vector<std::optional<std::string>> errors = batch_.Finish();
    auto error = errors.begin();
    for (const WaitingItem& item : items_) {
      PrintHeldMessages(item.messages);
      if (!item.savedAs) continue;
      if (*error) {
        ReportFileError(*item.savedAs, **error);
        anySaveFailed_ = true;
      } else if (const auto stamp = StampOf(*item.savedAs)) {
        ownSaves_[KeyOf(*stamp)] = *item.saved;
      }
      ++error;
    }
    items_.clear();
    return anySaveFailed_ ? Failure : Success;
  }

 private:
  struct WaitingItem {
    std::string messages;
    std::optional<std::string> savedAs;  // the file the item's save in the batch writes
    std::optional<OwnSave> saved;        // what it writes there
  };
  // By the file stamp, which tells files apart on Windows too, whose inode numbers are all 0.
  static WriteBatch::FileKey KeyOf(const FileStamp& stamp) { return {stamp.device, stamp.inode}; }

  WriteBatch batch_;
  std::vector<WaitingItem> items_;
  std::map<WriteBatch::FileKey, OwnSave> ownSaves_;
  bool anySaveFailed_ = false;
};

// The batches hold as many saves as descriptors allow, and the usual soft limit (1024) is far below
// what the system lets a process have; this program waits on no descriptor with select().
// On Windows a batch keeps no file open (files/write_batch.h).
void TakeEveryDescriptorAllowed() {
#ifndef _WIN32
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
#endif
}

int ApplyDocument(const ApplyRequest& request, Output& out) {
  if (!request.dryRun) TakeEveryDescriptorAllowed();
  const std::string documentName = request.document == StandardInputName ? StandardInputShown : request.document;
  WaitingItems waiting;
  int status = Success;
  const auto take = [&](std::size_t number, const DocumentItem& item) {
    int applied = Failure;
    if (!request.dryRun) {
      applied = waiting.Apply(item, number, request, documentName, out);
    } else {
      try {
        std::optional<OwnSave> saved;
        applied = ApplyItem(item, FileOfItem(item, number), request, nullptr, nullptr, saved, out);
      } catch (const UserError& error) {
        ReportFileError(documentName, error.what());
      }
    }
    if (applied != Success) status = Failure;
  };
  try {
    ForEachDocumentItem(request.document, take);
  } catch (const UserError& error) {
    if (waiting.Finish() != Success) status = Failure;
    ReportFileError(documentName, error.what());
    return Failure;
  }
  if (waiting.Finish() != Success) status = Failure;
  return status;
}

class ApplyCommand : public Command {
 public:
  explicit ApplyCommand(CLI::App& program)
      : Command(program, "apply",
                "Stores the texts changed in a document of show --json into their files, as set does") {
    CLI::App& apply = Subcommand();
    apply.add_flag("--dry-run", request_.dryRun, "Prints each field that would change and writes nothing");
    apply.add_flag("--force", request_.force,
                   "Applies the edits also to a file changed since the document was made, over the changes");
    apply.add_option("DOCUMENT", request_.document, "The JSON document; standard input when none or -")->type_name("");
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override { return ApplyDocument(request_, out); }

  ApplyRequest request_;
};

}  // namespace

std::unique_ptr<Command> DeclareApplyCommand(CLI::App& program) { return std::make_unique<ApplyCommand>(program); }

}  // namespace kelvorn::cli
