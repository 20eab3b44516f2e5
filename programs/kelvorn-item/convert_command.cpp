// convert: an item of one format as an item of the other, by the conversion window's rules.

#include <memory>

#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/file_status.h"
#include "programs/kelvorn-item/item_file.h"
#include "items/record_conversion.h"

namespace kelvorn::cli {

namespace {

class ConvertCommand : public Command {
 public:
  explicit ConvertCommand(CLI::App& program)
      : Command(program, "convert", "Turns an item into the other format, as the conversion window does") {
    Subcommand().add_option("IN", from_, "The item file to convert")->type_name("")->required();
    Subcommand()
        .add_option("OUT", to_, "The item file to write; its name tells the other format")
        ->type_name("")
        ->required();
  }

 private:
  int Execute(const ProgramOptions&, Output&) override {
    ItemFormat target{};
    if (!Reporting(to_, [&] { target = ItemFormatOfName(to_); })) return Failure;
    std::optional<ItemFile> source = ReadItem(from_);
    if (!source) return Failure;
    if (source->format == target) throw UsageError(SameFormatError(FormatName(target)));
    // As cp does: a link to the input under the other format's name would be overwritten with the
    // other layout, and the item lost.
    if (SameFile(from_, to_)) throw UsageError(SameFileError(from_, to_));

    // Every field of the target takes a value from the source, so the record it starts from plays
    // no part.
    ItemRecord converted{};
    RecordView targetRecord(converted, target);
    ConvertRecord(source->View(), targetRecord);
    WriteItem(to_, converted);
    return Success;
  }

  std::string from_;
  std::string to_;
};

}  // namespace

std::unique_ptr<Command> DeclareConvertCommand(CLI::App& program) { return std::make_unique<ConvertCommand>(program); }

}  // namespace kelvorn::cli
