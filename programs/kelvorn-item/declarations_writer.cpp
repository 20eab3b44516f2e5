// Writes, at build time, what kelvorn-item's declarations (declared_program.h) give beside the
// program: its bash completion, with the lists of commands and options before the completion's own
// logic, and its manual page, whose synopsis lists every command with its options.
//
//   kelvorn_item_declarations bash LOGIC.bash OUT.bash
//   kelvorn_item_declarations man PAGE.1 OUT.1     (the synopsis goes where PAGE's synopsisMark is)

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/kelvorn-item/declared_program.h"

using namespace kelvorn;
using namespace kelvorn::cli;

namespace {

// A word for bash, in single quotes.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// The option's names as typed: "-o --output".
std::vector<std::string> NamesOf(const CLI::Option& option) {
  std::vector<std::string> names;
  for (const std::string& name : option.get_snames()) names.push_back("-" + name);
  for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
  return names;
}

struct OptionLists {
  std::vector<std::string> all;
  std::vector<std::string> valued;  // those that take a value
};

OptionLists OptionsOf(const CLI::App& app) {
  OptionLists lists;
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_positional()) continue;
    for (const std::string& name : NamesOf(*option)) {
      lists.all.push_back(name);
      if (option->get_items_expected_max() > 0) lists.valued.push_back(name);
    }
  }
  return lists;
}

std::string Lists() {
  DeclaredProgram program;
  std::ostringstream out;
  out << "# Made by the build from kelvorn-item's own declarations.\n";
  std::vector<std::string> commands;
  std::ostringstream options, valued;
  for (const std::unique_ptr<Command>& command : program.commands) {
    const std::string name = command->App().get_name();
    commands.push_back(name);
    const OptionLists lists = OptionsOf(command->App());
    options << "  [" << name << "]=" << Quoted(Joined(lists.all)) << "\n";
    valued << "  [" << name << "]=" << Quoted(Joined(lists.valued)) << "\n";
  }
  const OptionLists programOptions = OptionsOf(program.app);
  out << "_kelvorn_item_commands=" << Quoted(Joined(commands)) << "\n"
      << "_kelvorn_item_program_options=" << Quoted(Joined(programOptions.all)) << "\n"
      << "_kelvorn_item_program_valued=" << Quoted(Joined(programOptions.valued))
      << "\n"
      // -g: bash-completion sources the file inside a function, where a plain declare would be local.
      << "declare -gA _kelvorn_item_options=(\n"
      << options.str() << ")\n"
      << "declare -gA _kelvorn_item_valued=(\n"
      << valued.str() << ")\n";
  out << "\n";
  return out.str();
}

// The line of the page that the synopsis replaces: a roff comment.
constexpr char synopsisMark[] = ".\\\" The synopsis: written by the build from the program's declarations.\n";

// roff writes a minus as "\-".
std::string Roff(const std::string& text) {
  std::string roff;
  for (const char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// The name of an option's value as declared: CLI11 adds its checks after a ":" ("N:INT in [1 - 8]").
std::string ValueName(const CLI::Option& option) {
  const std::string name = option.get_type_name();
  return Roff(name.substr(0, name.find(':')));
}

// One option as the synopsis shows it: "[--game GAME]" in roff, without brackets when it is required.
std::string OptionSynopsis(const CLI::Option& option) {
  const std::string name = Roff(NamesOf(option).back());
  const bool valued = option.get_items_expected_max() > 0;
  if (option.get_required()) return ".B " + name + (valued ? "\n.I " + ValueName(option) : "") + "\n";
  return ".RB [ " + name + (valued ? "\n.IR " + ValueName(option) : "") + " ]\n";
}

std::string Synopsis() {
  DeclaredProgram program;
  std::ostringstream out;
  out << ".B kelvorn-item\n";
  for (const CLI::Option* option : program.app.get_options()) {
    if (option->get_lnames() == std::vector<std::string>{"help"} ||
        option->get_lnames() == std::vector<std::string>{"version"}) {
      continue;
    }
    out << OptionSynopsis(*option);
  }
  out << ".I COMMAND\n";
  for (const std::unique_ptr<Command>& command : program.commands) {
    out << ".br\n.B kelvorn-item " << Roff(command->App().get_name()) << "\n";
    std::vector<const CLI::Option*> positionals;
    for (const CLI::Option* option : command->App().get_options()) {
      if (option->get_lnames() == std::vector<std::string>{"help"}) continue;
      if (option->get_positional()) {
        positionals.push_back(option);
      } else {
        out << OptionSynopsis(*option);
      }
    }
    for (const CLI::Option* positional : positionals) {
      const std::string many = positional->get_items_expected_max() > 1 ? " ..." : "";
      const std::string name = Roff(positional->get_name());
      if (positional->get_required()) {
        out << (many.empty() ? ".I " + name : ".IR " + name + many) << "\n";
      } else {
        out << ".RI [ " << name << many << " ]\n";
      }
    }
  }
  return out.str();
}

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) throw std::runtime_error(path + ": cannot be read");
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode != "bash" && mode != "man") {
    std::cerr << "usage: kelvorn_item_declarations bash|man SOURCE OUT\n";
    return 2;
  }
  try {
    const std::string source = ReadText(argv[2]);
    if (mode == "bash") {
      // The logic's opening comment stays first.
      const std::size_t body = source.find("\n\n") + 2;
      WriteText(argv[3], source.substr(0, body) + Lists() + source.substr(body));
    } else {
      const std::size_t at = source.find(synopsisMark);
      if (at == std::string::npos) throw std::runtime_error(std::string(argv[2]) + ": no synopsis mark");
      WriteText(argv[3], source.substr(0, at) + Synopsis() + source.substr(at + std::string_view(synopsisMark).size()));
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
