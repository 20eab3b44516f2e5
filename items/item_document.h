#pragma once
// The item being edited, as one document: its record in each layout, which layout is the item's,
// where it came from, and the history of its changes for undo and redo. Whoever shows the item is
// told of every change, once per change.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/file_stamp.h"
#include "items/item_record.h"

namespace kelvorn {

enum class OriginKind : std::uint8_t {
  Nothing,   // the empty item of the start, or what a file that is no item file left
  File,      // loaded from a file or saved to one
  Made,      // made by the game's rules, not saved yet
  HeroSlot,  // taken from a hero's slot, not saved yet
};

// A file as the item was loaded from it or last saved to it, so that a later save can tell whether
// another program has written it since.
struct LoadedFile {
  std::string path;  // absolute
  FileStamp stamp;
  std::string start;  // its first RecordSize bytes, fewer when it was shorter
};

struct ItemOrigin {
  OriginKind kind = OriginKind::Nothing;
  std::optional<LoadedFile> file;  // the file the item was loaded from or last saved to
  // What the window's caption names (a file's path, "new NAME", a hero's slot); none: the editor's
  // title alone.
  std::optional<std::string> shownName;
  std::string saveName;  // what a save proposes; empty where the item has no file yet
  // The item as it was loaded or last saved: the document differs from it when it has unsaved changes.
  ItemFormat savedFormat = ItemFormat::Itm;
  ItemRecord savedRecord{};
};

// Where an item that is no file's came from, for LoadRecord.
ItemOrigin MadeOrigin(const std::string& shownName);
ItemOrigin HeroSlotOrigin(const std::string& shownName);

// What one change did, for those who show the item.
enum class DocumentChange : std::uint8_t {
  Edited,    // bytes of the current record, through Edit
  Replaced,  // the whole item: a load, a conversion, an undo or a redo
  Saved,     // written to a file; the bytes stay as they were
};

class ItemDocument {
 public:
  using Listener = std::function<void(DocumentChange)>;

  // The empty ITM item of the start.
  ItemDocument();

  ItemFormat Format() const { return Now().format; }
  const ItemRecord& Record(ItemFormat format) const;
  // The record of the item's format. A document whose format is None has none (logic_error).
  RecordView Current() const;
  const ItemOrigin& Origin() const { return origins_[Now().origin]; }

  // The item differs from what was loaded or last saved. An item of no format never does.
  bool Modified() const;
  // The item as it was loaded or last saved.
  RecordView Saved() const;

  // Reads the file into the record of the format its name gives, as the item now. The path is made
  // absolute first, so that a later change of folder leaves it the same file. A name of neither
  // format makes the format None with the records kept, the file proposed for a save, and the
  // item's name shown and its saved state as before, though no file is the item's. Throws UserError with the file error
  // text, and changes nothing.
  void LoadFile(const std::string& path);
  // An item that is no file's: a made item or a hero's. The first item loaded either way takes the
  // place of the empty item of the start, unless that was changed: no undo goes back to it.
  void LoadRecord(ItemFormat format, const ItemRecord& bytes, ItemOrigin origin);
  // Writes the current record to the file (made absolute), which becomes the item's file.
  void SaveTo(const std::string& path);
  // Whether a save to `path` would replace what another program wrote since the item was loaded
  // from that file or saved to it: the path names that file, and the file's identity, size or times
  // differ from then, and so do its bytes. A file that is gone has nothing left to lose.
  bool ChangedOnDisk(const std::string& path) const;

  // Copies the record of the other layout into `target`'s, which becomes the item's format; the
  // name proposed for a save takes the target's extension.
  void Convert(ItemFormat target);

  // Changes the current record through `change`, given a copy: a step of the history when the bytes
  // differ, nothing when they do not or the item has no format. An edit with the same key as the
  // step before joins that step, until CloseStep(); none never joins.
  void Edit(const std::function<void(RecordView&)>& change, std::optional<int> key = std::nullopt);
  // The item becomes again what was loaded or last saved, format and all, as a step.
  void RevertAll();
  // The next edit starts a step of its own.
  void CloseStep() { openKey_.reset(); }

  bool CanUndo() const { return now_ > 0; }
  bool CanRedo() const { return now_ + 1 < steps_.size(); }
  void Undo();
  void Redo();

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  struct Step {
    ItemFormat format;
    std::array<ItemRecord, 2> records;  // HIF, ITM
    std::size_t origin;                 // into origins_
  };
  const Step& Now() const { return steps_[now_]; }
  ItemRecord& RecordIn(Step& step, ItemFormat format);
  // Adds `step` after the present one, dropping what could be redone.
  void Push(Step step);
  std::size_t AddOrigin(ItemOrigin origin);
  void Tell(DocumentChange change) const;

  std::deque<Step> steps_;
  std::size_t now_ = 0;
  // Kept while a step refers to them; a save changes the present one in place, so that every step
  // of the same item compares with what was saved.
  std::vector<ItemOrigin> origins_;
  std::optional<int> openKey_;
  std::vector<Listener> listeners_;
};

}  // namespace kelvorn
