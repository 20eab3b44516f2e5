/*
 * Declares one function per subcommand, all with the same signature: the program's CLI::App comes
 * in by non-const reference, so the caller must have it built before the call, and Command is the
 * declared result.
 */
#pragma once
// The commands of kelvorn-item, one file each; main registers them in the order its help lists them.

#include "programs/kelvorn-item/command.h"

namespace kelvorn::cli {

// The declarations do not depend on one another, so their order here has no effect on the language
// level; only the order of calls can matter.
Command SetupShowCommand(CLI::App& program);
Command SetupCardCommand(CLI::App& program);
Command SetupGetCommand(CLI::App& program);
Command SetupSetCommand(CLI::App& program);
Command SetupApplyCommand(CLI::App& program);
Command SetupConvertCommand(CLI::App& program);
Command SetupDiffCommand(CLI::App& program);
Command SetupCheckCommand(CLI::App& program);
Command SetupFieldsCommand(CLI::App& program);
Command SetupPictureCommand(CLI::App& program);
Command SetupPicturesCommand(CLI::App& program);
Command SetupNewCommand(CLI::App& program);
Command SetupBasesCommand(CLI::App& program);
Command SetupAffixesCommand(CLI::App& program);
Command SetupUniquesCommand(CLI::App& program);
Command SetupSpellsCommand(CLI::App& program);
Command SetupOilsCommand(CLI::App& program);
Command SetupRebuildCommand(CLI::App& program);
Command SetupHeroesCommand(CLI::App& program);
Command SetupHeroCommand(CLI::App& program);
Command SetupTakeCommand(CLI::App& program);
Command SetupPutCommand(CLI::App& program);

}  // namespace kelvorn::cli
