#pragma once
// Changing an item's fields and saving it, the one way for every command that edits: set, and
// apply for each item of its document. A text is edited here as the field's box edits it when typed
// and stored as the main window's save stores it, so a change of those rules reaches every command
// at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"

namespace kelvorn {
class WriteBatch;
}

namespace kelvorn::cli {

struct FieldEdit {
  enum class Kind {
    Text,   // a text in UTF-8, stored by the field's rules
    Bytes,  // the field's bytes, stored as they stand
  };
  FieldId field;
  Kind kind;
  std::string value;  // the text, or exactly as many bytes as the field holds
};

// The item with every edit made, in order; none when any was refused, here or by the caller before
// (`refusedBefore`), after each refusal here has been reported naming the item's file. A text that
// stores something other than it says, such as the code 0F for the text "1", is stored as the
// editor's save stores it, and a note naming the item's file tells what was stored and why, for an
// item that is not refused.
std::optional<ItemFile> EditedItem(const ItemFile& item, const std::vector<FieldEdit>& edits, bool refusedBefore);

struct SaveRequest {
  std::string target;      // the file to write, the item's own or another of the same format
  bool dryRun = false;     // print each changed field instead of writing
  std::string linePrefix;  // before each printed line, to tell items apart
  // Where given, the write joins this batch, and the caller reports how it went once the batch is
  // finished.
  WriteBatch* batch = nullptr;
};

// Writes the edited item to the target, or prints its changes. A target that is the item's own file
// and would get the bytes it holds is not written at all, so its time stamps and inode stay.
int SaveEditedItem(const ItemFile& item, const ItemFile& edited, const SaveRequest& request, Output& out);

}  // namespace kelvorn::cli
