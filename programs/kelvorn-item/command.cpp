/*
 * Wraps a command's work in shared checks and turns the outcome into an exit status. Run refuses
 * bad arguments before Execute starts. During Execute the protected helpers set refused_ on a
 * failure and hand back an empty or false result, so the command can go on with its other files.
 * Afterwards refused_ overrides the status that Execute gave. The flag is never cleared, so one
 * refusal also marks any later Run of the same object.
 */
#include "programs/kelvorn-item/command.h"

#include "items/item_files.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/hero_save_option.h"
#include "programs/kelvorn-item/input_text.h"

namespace kelvorn::cli {

// CLI11 keeps ownership of the subcommand, so app_ is a borrowed pointer and the program must
// outlive this object.
Command::Command(CLI::App& program, const std::string& name, const std::string& description, CommandKind kind)
    : app_(program.add_subcommand(name, description)), kind_(kind) {}

int Command::Run(const ProgramOptions& options, Output& out) {
  if (options.catalogue && kind_ != CommandKind::PrintsEntries) {
    throw UsageError(OptionNotTakenError(CatalogueOption, app_->get_name()));
  }
  // An empty argument, from an empty variable in a script, names nothing: a mistake of the command
  // line, whatever the argument is for.
  for (const CLI::Option* option : app_->get_options()) {
    // Only positionals are checked here; an option given an empty value is left to the command.
    if (!option->get_positional()) continue;
    for (const std::string& given : option->results()) {
      if (given.empty()) throw UsageError(EmptyArgumentError(option->get_name()));
    }
  }
  const int status = Execute(options, out);
  // Tested after Execute, whose helpers set the flag: a check that returns AnswerYes after an
  // unreadable file still ends in Trouble.
  if (!refused_) return status;
  return Answers() ? static_cast<int>(Trouble) : static_cast<int>(Failure);
}

std::optional<ItemFile> Command::ReadItem(const std::string& path, std::optional<ItemFormat> standardInputFormat) {
  std::optional<ItemFile> item =
      path == StandardInputName ? StandardInputItemOrReport(standardInputFormat) : ReadItemOrReport(path);
  if (!item) refused_ = true;
  return item;
}

void Command::PrintEachItem(const std::vector<std::string>& files, ListingForm form, Output& out,
                            const PrintItem& print, std::optional<ItemFormat> standardInputFormat) {
  const bool json = form == ListingForm::JsonArray;
  bool first = true;
  if (json) out << '[';
  for (const std::string& path : files) {
    std::optional<ItemFile> item = ReadItem(path, standardInputFormat);
    if (!item) continue;
    if (json) {
      out << (first ? "\n" : ",\n");
    } else if (form == ListingForm::TextBlocks && !first) {
      out << '\n';
    }
    print(*item);
    // Cleared only once an item was printed, so an unreadable first file leaves no stray comma or
    // blank line before the next one.
    first = false;
  }
  if (json) out << "\n]\n";
}

bool Command::WriteItem(const std::string& path, const ItemRecord& record) {
  return Reporting(path, [&] { WriteRecordFile(path, record); });
}

std::optional<HeroSave> Command::OpenSave(const std::string& path, const ComputerNameOption& computer) {
  std::optional<HeroSave> save = OpenSaveOrReport(path, computer);
  if (!save) refused_ = true;
  return save;
}

bool Command::LoadCatalogue(const ProgramOptions& options, DefaultCatalogueUse use, CatalogueEntries& entries) {
  if (LoadNamedOrDefault(options, use, entries)) return true;
  refused_ = true;
  return false;
}

// Returns normally after reporting, so a caller that cannot go on has to stop by itself.
void Command::Refuse(std::string_view file, const UserError& error) {
  ReportFileError(file, error.what());
  refused_ = true;
}

void Command::Refuse(const UserError& error) {
  ReportError(error.what());
  refused_ = true;
}

}  // namespace kelvorn::cli
