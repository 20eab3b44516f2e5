// diff: two items field by field, fields matched by name, so an item of one format compares with an
// item of the other.

#include <memory>

#include "items/field_bytes.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_display.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

// Reads both items, then walks the field table once and prints a line for each field that differs
// or that one item lacks. The exit status comes from whether a line was printed, so output and
// answer agree.
class DiffCommand : public Command {
 public:
  explicit DiffCommand(CLI::App& program)
      : Command(program, "diff", "Compares two items field by field; exit 1 when they differ, 2 on trouble",
                CommandKind::Answers) {
    Subcommand().add_option("A", a_, "An item file")->type_name("")->required();
    Subcommand().add_option("B", b_, "Another item file, of either format")->type_name("")->required();
  }

 private:
  int Execute(const ProgramOptions&, Output& out) override {
    // Both files are read before either result is tested, so a failure of the first does not keep
    // the second from being tried.
    std::optional<ItemFile> first = ReadItem(a_);
    std::optional<ItemFile> second = ReadItem(b_);
    if (!first || !second) return Trouble;
    const RecordView before = first->View();
    const RecordView after = second->View();

    bool differ = false;
    for (const RecordField& field : RecordFields()) {
      const bool inBefore = before.Has(field.id);
      const bool inAfter = after.Has(field.id);
      // Two items of one format both lack the other format's own fields, which is no difference.
      if (!inBefore && !inAfter) continue;
      if (inBefore && inAfter && SameField(before, after, field.id)) continue;
      differ = true;
      if (inBefore && inAfter) {
        out << ChangeLine(field.id, before, after) << '\n';
      } else {
        // Exactly one item has the field here, so its path and its value are the ones printed.
        const ItemFile& holder = inBefore ? *first : *second;
        const RecordView& record = inBefore ? before : after;
        // A value without a shown text leaves the text empty, and the hex bytes still tell what it
        // is.
        out << field.name << ": only in " << PrintableUtf8Text(holder.path) << ": "
            << ShownPrintable(record, field.id).value_or("") << " (" << RawHex(record, field.id) << ")\n";
      }
    }
    return differ ? AnswerNo : AnswerYes;
  }

  std::string a_;
  std::string b_;
};

}  // namespace

std::unique_ptr<Command> DeclareDiffCommand(CLI::App& program) { return std::make_unique<DiffCommand>(program); }

}  // namespace kelvorn::cli
