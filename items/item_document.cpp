/*
 * Keeps the item's history as whole snapshots: a step holds the records of both layouts, the
 * format and an index into a shared list of origins. Loading, converting, editing and reverting
 * change a copy of the present step and hand it to Push, except that an edit may overwrite the
 * present step instead. A throw while the copy is prepared leaves the history as it was. Undo and
 * redo only move the index. Saving adds no step but rewrites the present origin in place, and the
 * check for unsaved changes compares with that origin.
 */
#include "items/item_document.h"

#include <filesystem>
#include <stdexcept>

#include "files/file_start.h"
#include "files/user_error.h"
#include "items/item_files.h"
#include "items/record_conversion.h"

namespace kelvorn {

namespace {

// Enough to undo a long session of typing, at 800 bytes a step.
constexpr std::size_t mostSteps = 10000;

// The place in Step::records, HIF first. It is the reverse of the enum's own values (Itm 0, Hif
// 1), so a cast of the format would pick the wrong record.
std::size_t IndexOf(ItemFormat format) {
  if (format == ItemFormat::None) throw std::logic_error("no record belongs to ItemFormat::None");
  return format == ItemFormat::Hif ? 0 : 1;
}

std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  return std::filesystem::absolute(path).string();
}

std::string BytesOf(const ItemRecord& record) { return {record.begin(), record.end()}; }

LoadedFile SeenNow(const std::string& path, const FileStamp& stamp, const ItemRecord& record) {
  return LoadedFile{path, stamp, BytesOf(record)};
}

ItemOrigin UnsavedOrigin(OriginKind kind, const std::string& shownName) {
  ItemOrigin origin;
  origin.kind = kind;
  origin.shownName = shownName;
  return origin;
}

}  // namespace

ItemOrigin MadeOrigin(const std::string& shownName) { return UnsavedOrigin(OriginKind::Made, shownName); }

ItemOrigin HeroSlotOrigin(const std::string& shownName) { return UnsavedOrigin(OriginKind::HeroSlot, shownName); }

// Step 0 refers to origin 0, so Now() and Origin() have something to return from the start.
ItemDocument::ItemDocument() : steps_{Step{ItemFormat::Itm, {}, 0}}, origins_{ItemOrigin{}} {}

const ItemRecord& ItemDocument::Record(ItemFormat format) const { return Now().records[IndexOf(format)]; }

RecordView ItemDocument::Current() const {
  // A view that only reads hands out no write access: the record is changed through Edit.
  return RecordView(const_cast<ItemRecord&>(Record(Format())), Format());
}

// Only the current format's record counts. None must return before Record, which would throw for
// it. After a conversion the format alone makes the item modified.
bool ItemDocument::Modified() const {
  const ItemOrigin& origin = Origin();
  if (Format() == ItemFormat::None) return false;
  return Format() != origin.savedFormat || Record(Format()) != origin.savedRecord;
}

RecordView ItemDocument::Saved() const {
  const ItemOrigin& origin = Origin();
  return RecordView(const_cast<ItemRecord&>(origin.savedRecord), origin.savedFormat);
}

// Puts back the saved layout's record and leaves the other layout's as it is. Works from format
// None too, since the origin still names the format last saved.
void ItemDocument::RevertAll() {
  const ItemOrigin& origin = Origin();
  Step step = Now();
  step.format = origin.savedFormat;
  RecordIn(step, origin.savedFormat) = origin.savedRecord;
  // An item already in its saved state gets no step, so undo has no empty stop.
  if (step.format == Now().format && step.records == Now().records) return;
  Push(std::move(step));
  Tell(DocumentChange::Replaced);
}

ItemRecord& ItemDocument::RecordIn(Step& step, ItemFormat format) { return step.records[IndexOf(format)]; }

void ItemDocument::LoadFile(const std::string& path) {
  const std::string absolute = Absolute(path);
  // The name alone decides: for a name of neither format the file is not even opened.
  const ItemFormat format = FormatOfFileName(absolute);
  Step step = Now();
  step.format = format;
  ItemOrigin origin;
  if (format == ItemFormat::None) {
    // The records stay the item's, as it was saved, but no file holds them now.
    origin = Origin();
    origin.file.reset();
  } else {
    // Stamped before the read, so that a write during the read counts as a change.
    const std::optional<FileStamp> stamp = StampOf(absolute);
    // Throws before the document is touched, so a failed load leaves item and history alone.
    const ItemRecord record = ReadRecordFile(absolute);
    RecordIn(step, format) = record;
    origin.kind = OriginKind::File;
    // Without a stamp the item has no file to compare with, and ChangedOnDisk answers false.
    if (stamp) origin.file = SeenNow(absolute, *stamp, record);
    origin.shownName = absolute;
    origin.savedFormat = format;
    origin.savedRecord = record;
  }
  origin.saveName = absolute;
  step.origin = AddOrigin(std::move(origin));
  Push(std::move(step));
  Tell(DocumentChange::Replaced);
}

// The saved state in `origin` is overwritten with the bytes given, so the item starts out
// unmodified and a caller need not fill it in. Format None throws in RecordIn before anything
// changes.
void ItemDocument::LoadRecord(ItemFormat format, const ItemRecord& bytes, ItemOrigin origin) {
  Step step = Now();
  step.format = format;
  RecordIn(step, format) = bytes;
  origin.savedFormat = format;
  origin.savedRecord = bytes;
  step.origin = AddOrigin(std::move(origin));
  Push(std::move(step));
  Tell(DocumentChange::Replaced);
}

void ItemDocument::SaveTo(const std::string& path) {
  const std::string absolute = Absolute(path);
  const ItemRecord& record = Record(Format());
  // Comes before any change to the origin: if the write throws, the item still counts as unsaved.
  WriteRecordFile(absolute, record);
  // A reference, not a copy: the steps that share this origin now compare with the new saved
  // bytes, so undoing an edit made before the save shows the item as modified.
  ItemOrigin& origin = origins_[Now().origin];
  origin.kind = OriginKind::File;
  // Taken after the write, which itself alters the file's stamp.
  const std::optional<FileStamp> stamp = StampOf(absolute);
  origin.file = stamp ? std::optional(SeenNow(absolute, *stamp, record)) : std::nullopt;
  origin.shownName = absolute;
  origin.saveName = absolute;
  origin.savedFormat = Format();
  origin.savedRecord = record;
  Tell(DocumentChange::Saved);
}

bool ItemDocument::ChangedOnDisk(const std::string& path) const {
  const std::optional<LoadedFile>& seen = Origin().file;
  if (!seen) return false;
  const std::string absolute = Absolute(path);
  const std::optional<FileStamp> now = StampOf(absolute);
  if (!now) return false;
  // Either match is enough: the same path finds a file that was replaced by a new one, the same
  // device and inode find the file under another name.
  const bool sameFile =
      absolute == seen->path || (now->device == seen->stamp.device && now->inode == seen->stamp.inode);
  if (!sameFile || *now == seen->stamp) return false;
  // Another size settles it without reading; otherwise the leading bytes decide.
  if (now->size != seen->stamp.size) return true;
  try {
    return ReadFileStart(absolute, seen->start.size()) != seen->start;
  } catch (const UserError&) {
    // What cannot be read now may still be another program's work.
    return true;
  }
}

void ItemDocument::Convert(ItemFormat target) {
  // The source is the layout that is not the target, whatever the present format is, so an item of
  // format None can be converted from its kept records.
  const ItemFormat source = target == ItemFormat::Hif ? ItemFormat::Itm : ItemFormat::Hif;
  Step step = Now();
  ItemRecord& to = RecordIn(step, target);
  ItemRecord from = RecordIn(step, source);
  RecordView toView(to, target);
  ConvertRecord(RecordView(from, source), toView);
  step.format = target;
  // A copy under a new index, so that undo brings the old name back. The saved format and record
  // stay, which leaves the conversion unsaved. "sword.itm" becomes "sword.Hif".
  ItemOrigin origin = Origin();
  origin.saveName = RenamedForFormat(origin.saveName, target);
  origin.shownName = origin.saveName;
  step.origin = AddOrigin(std::move(origin));
  Push(std::move(step));
  Tell(DocumentChange::Replaced);
}

void ItemDocument::Edit(const std::function<void(RecordView&)>& change, std::optional<int> key) {
  if (Format() == ItemFormat::None) return;
  // `change` works on this copy, so if it throws the document keeps its bytes.
  Step step = Now();
  RecordView view(RecordIn(step, Format()), Format());
  change(view);
  if (step.records == Now().records) return;
  if (key && key == openKey_ && CanUndo()) {
    // Overwrites the step the key opened: two edits with key 5 leave one step, and one undo takes
    // both back. Steps that could be redone are dropped as in Push.
    steps_[now_] = std::move(step);
    steps_.resize(now_ + 1);
  } else {
    Push(std::move(step));
  }
  // Set after Push, which clears the key.
  openKey_ = key;
  Tell(DocumentChange::Edited);
}

void ItemDocument::Undo() {
  if (!CanUndo()) return;
  --now_;
  // Otherwise an edit with the old key would overwrite the step just returned to.
  openKey_.reset();
  Tell(DocumentChange::Replaced);
}

void ItemDocument::Redo() {
  if (!CanRedo()) return;
  ++now_;
  openKey_.reset();
  Tell(DocumentChange::Replaced);
}

void ItemDocument::Push(Step step) {
  // The first item takes the place of the empty one of the start, which no undo brings back.
  if (steps_.size() == 1 && Origin().kind == OriginKind::Nothing && step.origin != Now().origin &&
      origins_[step.origin].kind != OriginKind::Nothing) {
    // With a single step now_ is already 0 and needs no change.
    steps_.front() = std::move(step);
    openKey_.reset();
    return;
  }
  steps_.resize(now_ + 1);
  steps_.push_back(std::move(step));
  // At the limit the oldest step goes: 10001 steps become 10000 and now_ becomes 9999, which is
  // why it is set from the size afterwards.
  if (steps_.size() > mostSteps) steps_.erase(steps_.begin());
  now_ = steps_.size() - 1;
  openKey_.reset();
}

// The push may move the vector, so a reference from Origin() must not be used after this call.
std::size_t ItemDocument::AddOrigin(ItemOrigin origin) {
  origins_.push_back(std::move(origin));
  return origins_.size() - 1;
}

// Runs the listeners at once, in the order added, after the change is complete. A listener must
// not add another, which could invalidate this loop.
void ItemDocument::Tell(DocumentChange change) const {
  for (const Listener& listener : listeners_) listener(change);
}

}  // namespace kelvorn
