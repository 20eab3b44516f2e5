#pragma once
// The base of kelvorn-item's commands. A command is a class of its own file (NAME_command.cpp) that
// derives from Command: its constructor declares the subcommand's options on the program, and Execute
// does its work once the command line is parsed. The base refuses the program's options the command
// does not take, reads the command's items and writes its results with every error reported the one
// way, and gives the exit status that follows from them. The build lists the commands
// (CMakeLists.txt), and each file makes its command with its Declare function (declared_commands.h).

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heroes/hero_save.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/output.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

class CatalogueEntries;
enum class DefaultCatalogueUse;
struct ComputerNameOption;

// The options of the program itself, given before or after the command's name.
struct ProgramOptions {
  std::optional<std::string> catalogue;  // --catalogue, none when not given
};

// The name of the program's catalogue option.
inline constexpr char CatalogueOption[] = "--catalogue";

enum class CommandKind {
  Plain,
  // It prints catalogue entries, and so takes --catalogue; the others refuse it.
  PrintsEntries,
  // It answers a question (diff, check), so that any trouble, also output that cannot be written,
  // is Trouble and not the answer "no".
  Answers,
};

// Many items printed one at a time, as they are read: as one JSON array, as blocks of text with a
// blank line between them, or as one line each. Memory grows with the list of names only.
enum class ListingForm { JsonArray, TextBlocks, Lines };

// Prints one item: a JSON value, or a block of text or a line ending in a new line.
using PrintItem = std::function<void(ItemFile& item)>;

class Command {
 public:
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  const CLI::App& App() const { return *app_; }
  bool Answers() const { return kind_ == CommandKind::Answers; }

  // Runs the command with the program's options, refusing those it does not take and empty arguments
  // (UsageError). The exit status is the command's own, unless the base reported an error: then
  // Failure, or Trouble for a command that answers.
  int Run(const ProgramOptions& options, Output& out);

 protected:
  Command(CLI::App& program, const std::string& name, const std::string& description,
          CommandKind kind = CommandKind::Plain);

  // Where the command declares its options.
  CLI::App& Subcommand() { return *app_; }

  // The command's work; its exit status, where the base reported no error.
  virtual int Execute(const ProgramOptions& options, Output& out) = 0;

  // The item of the file, or none after reporting why it could not be read. "-" is the item on
  // standard input, of `standardInputFormat`; without one it is a UsageError.
  std::optional<ItemFile> ReadItem(const std::string& path,
                                   std::optional<ItemFormat> standardInputFormat = std::nullopt);
  // Each item of `files` read and printed as it is read, in `form`; a file that cannot be read is
  // reported and the others still printed.
  void PrintEachItem(const std::vector<std::string>& files, ListingForm form, Output& out, const PrintItem& print,
                     std::optional<ItemFormat> standardInputFormat = std::nullopt);
  // Writes the record to the file safely; false after reporting why it could not.
  bool WriteItem(const std::string& path, const ItemRecord& record);
  // The save of a hero, or none after reporting why it could not be read.
  std::optional<HeroSave> OpenSave(const std::string& path, const ComputerNameOption& computer);
  // The catalogue named by --catalogue, or else the default one where `use` asks for it; false after
  // reporting why it could not be read.
  bool LoadCatalogue(const ProgramOptions& options, DefaultCatalogueUse use, CatalogueEntries& entries);

  // Reports the error, naming the file where there is one.
  void Refuse(std::string_view file, const UserError& error);
  void Refuse(const UserError& error);
  // Runs `work`; a UserError it throws (other than the command line's own) is refused, naming the
  // file, and the answer is false.
  template <typename Work>
  bool Reporting(std::string_view file, Work&& work) {
    try {
      std::forward<Work>(work)();
      return true;
    } catch (const UsageError&) {
      throw;
    } catch (const UserError& error) {
      Refuse(file, error);
      return false;
    }
  }

 private:
  CLI::App* app_;
  CommandKind kind_;
  bool refused_ = false;
};

}  // namespace kelvorn::cli
