#pragma once
// What the hero commands share: --computer-name, and opening a save with the errors reported.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "heroes/hero_save.h"

namespace kelvorn::cli {

struct ComputerNameOption {
  std::string name;
  CLI::Option* option = nullptr;
};

void AddComputerNameOption(CLI::App& command, ComputerNameOption& computer);

// The save, or none after reporting why it could not be read; when its hero is encoded with the
// computer's name and that did not decode, also which name was tried and where it came from.
std::optional<HeroSave> OpenSaveOrReport(const std::string& path, const ComputerNameOption& computer);

}  // namespace kelvorn::cli
