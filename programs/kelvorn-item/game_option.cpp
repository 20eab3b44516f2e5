/*
 * Declares the required game option and turns its text into an item format.
 */
#include "programs/kelvorn-item/game_option.h"

#include "items/ascii.h"

namespace kelvorn::cli {

CLI::Option* AddGameOption(CLI::App& command, ItemFormat& game) {
  return command
      .add_option_function<std::string>(
          "--game",
          [&game](const std::string& name) {
            // CLI11 runs the check before this function, so a name other than hellfire can only be
            // diablo. The caller's variable must outlive the parse.
            game = EqualsIgnoringAsciiCase(name, "hellfire") ? ItemFormat::Hif : ItemFormat::Itm;
          },
          "diablo or hellfire")
      ->check(CLI::IsMember({"diablo", "hellfire"}, CLI::ignore_case))
      ->type_name("GAME")
      ->required();
}

}  // namespace kelvorn::cli
