// Writes kelvorn-item's bash completion at build time: the lists of commands and options that the
// program declares (declared_program.h) and the names of spells and oils that the game's tables hold,
// then the completion's own logic, which reads them.
//
//   kelvorn_item_completion_lists LOGIC.bash OUT.bash

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/oils.h"
#include "game/spells.h"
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
  out << "# Made by the build from kelvorn-item's own declarations and the game's tables.\n";
  std::vector<std::string> commands;
  std::ostringstream options, valued;
  for (const Command& command : program.commands) {
    const std::string name = command.app->get_name();
    commands.push_back(name);
    const OptionLists lists = OptionsOf(*command.app);
    options << "  [" << name << "]=" << Quoted(Joined(lists.all)) << "\n";
    valued << "  [" << name << "]=" << Quoted(Joined(lists.valued)) << "\n";
  }
  const OptionLists programOptions = OptionsOf(program.app);
  out << "_kelvorn_item_commands=" << Quoted(Joined(commands)) << "\n"
      << "_kelvorn_item_program_options=" << Quoted(Joined(programOptions.all)) << "\n"
      << "_kelvorn_item_program_valued=" << Quoted(Joined(programOptions.valued)) << "\n"
      // -g: bash-completion sources the file inside a function, where a plain declare would be local.
      << "declare -gA _kelvorn_item_options=(\n" << options.str() << ")\n"
      << "declare -gA _kelvorn_item_valued=(\n" << valued.str() << ")\n";
  for (const auto& [game, format] : {std::pair{"diablo", ItemFormat::Itm}, {"hellfire", ItemFormat::Hif}}) {
    out << "_kelvorn_item_spells_" << game << "=(";
    for (const Spell& spell : Spells()) {
      if (const auto name = SpellName(spell.id, format)) out << ' ' << Quoted(std::string(*name));
    }
    out << ")\n";
  }
  out << "_kelvorn_item_oils=(";
  for (const Oil& oil : Oils()) out << ' ' << Quoted(std::string(oil.name));
  out << ")\n\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kelvorn_item_completion_lists LOGIC.bash OUT.bash\n";
    return 2;
  }
  std::ifstream logic(argv[1], std::ios::binary);
  std::ostringstream text;
  text << logic.rdbuf();
  if (!logic) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  const std::string script = text.str();
  // The logic's opening comment stays first.
  const std::size_t body = script.find("\n\n");
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << script.substr(0, body + 2) << Lists() << script.substr(body + 2);
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
