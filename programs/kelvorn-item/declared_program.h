#pragma once
// kelvorn-item as CLI11 declares it: the program's own options and every command, in the order its
// help lists them. main parses and runs it; the build walks the same declarations for the shell's
// completion, so that the two cannot drift apart.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "programs/kelvorn-item/command.h"

namespace kelvorn::cli {

struct DeclaredProgram {
  CLI::App app;
  std::string catalogue;
  const CLI::Option* catalogueGiven = nullptr;
  bool quiet = false;
  std::vector<std::unique_ptr<Command>> commands;  // in the order of the program's help

  DeclaredProgram();
  DeclaredProgram(const DeclaredProgram&) = delete;
  DeclaredProgram& operator=(const DeclaredProgram&) = delete;
};

}  // namespace kelvorn::cli
