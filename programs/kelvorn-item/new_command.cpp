// new: an item made as the game makes it, from a base item and every choice the game would draw, or
// drawn from a seed as the game itself draws it; written to a file that is not there yet.

#include <filesystem>
#include <memory>
#include <optional>

#include "game/game_random.h"
#include "game/item_maker.h"
#include "game/item_rebuild.h"
#include "items/item_files.h"
#include "programs/kelvorn-item/catalogue_entries.h"
#include "programs/kelvorn-item/choice_names.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/declared_commands.h"
#include "programs/kelvorn-item/exit_status.h"
#include "programs/kelvorn-item/field_names.h"
#include "programs/kelvorn-item/item_file.h"
#include "programs/kelvorn-item/item_text.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/roll_text.h"

namespace kelvorn::cli {

namespace {

// The command line as typed, with names and rolls still text. An empty optional means the option
// was not given, which the code below must tell from a given value such as a seed of 0; --roll
// alone has a text from the start.
struct NewRequest {
  std::string out;
  std::string base;
  std::optional<std::string> prefix;
  std::optional<std::string> suffix;
  std::optional<std::string> unique;
  std::string roll = "max";
  std::optional<std::string> prefixRoll;
  std::optional<std::string> suffixRoll;
  std::optional<std::string> armor;
  std::optional<std::string> charges;
  std::optional<std::string> spell;
  std::optional<std::int32_t> gold;
  std::optional<std::string> oil;
  bool identified = false;
  bool unidentified = false;
  std::optional<std::int32_t> worn;
  std::optional<std::int32_t> level;
  std::optional<std::int32_t> seed;
  bool uniqueMonster = false;
  bool onlyGood = false;
  bool draw = false;
  bool singlePlayer = false;
  bool force = false;
  bool dryRun = false;
};

// An option that was not given stays empty instead of turning into "max", so that the general
// --roll can still decide it.
std::optional<Roll> RollOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return RollOfText(*text);
}

// Turns the typed names into table entries for one game. The base goes into the affix lookups too,
// so it must be resolved first; the unique and the spell depend on the game alone, and the oil on
// neither.
ItemChoices ChoicesOf(const NewRequest& request, ItemFormat game, std::int32_t base) {
  ItemChoices choices;
  choices.game = game;
  choices.base = base;
  choices.rolls = RollOfText(request.roll);
  if (request.prefix) {
    choices.affixes.push_back({AffixKind::Prefix, AffixOfName(game, AffixKind::Prefix, *request.prefix, base),
                               RollOf(request.prefixRoll), std::nullopt});
  }
  if (request.suffix) {
    choices.affixes.push_back({AffixKind::Suffix, AffixOfName(game, AffixKind::Suffix, *request.suffix, base),
                               RollOf(request.suffixRoll), std::nullopt});
  }
  if (request.unique) choices.unique = UniqueOfName(game, *request.unique);
  // The quality follows from what was chosen: --unique gives Unique, --prefix or --suffix gives
  // Magic, and a bare --base gives Normal. The affixes must be in the list before this test, or a
  // magic item would be marked Normal.
  choices.quality = choices.unique            ? ItemQuality::Unique
                    : choices.affixes.empty() ? ItemQuality::Normal
                                              : ItemQuality::Magic;
  choices.armor = RollOf(request.armor);
  choices.charges = RollOf(request.charges);
  if (request.spell) choices.spell = SpellOfName(game, *request.spell);
  choices.gold = request.gold;
  if (request.oil) choices.oil = OilOfName(*request.oil);
  choices.worn = request.worn;
  // Tests the negative flag, so that an item with neither flag is identified. DrawRequestOf tests
  // the positive one, which gives a drawn item the opposite default.
  choices.identified = !request.unidentified;
  choices.seed = request.seed.value_or(FreshSeed());
  choices.level = request.level;
  choices.uniqueMonster = request.uniqueMonster;
  choices.onlyGood = request.onlyGood;
  choices.force = request.force;
  return choices;
}

// Carries over just the options that --draw leaves open; the affixes, rolls, spell and the like
// come from the seed, and the constructor refuses them beside --draw.
DrawRequest DrawRequestOf(const NewRequest& request, ItemFormat game, std::int32_t base) {
  DrawRequest draw;
  draw.game = game;
  draw.base = base;
  draw.seed = request.seed.value_or(FreshSeed());
  // Read without a test, because the parser refuses --draw without --level. Dropping that rule in
  // the constructor would make this an access to an empty optional.
  draw.level = *request.level;
  draw.uniqueMonster = request.uniqueMonster;
  draw.onlyGood = request.onlyGood;
  draw.players = request.singlePlayer ? Players::Single : Players::Multi;
  draw.gold = request.gold;
  // A drop is unidentified, as the game leaves it.
  draw.identified = request.identified;
  return draw;
}

// The game itself draws items it cannot keep whole: a durability past its packed byte comes back cut
// from the first multiplayer read, as the game's own drop does.
void NoteWhatThePackingCuts(const ItemFile& item) {
  // The rebuild is compared on a copy and its outcome is only told: the item that gets written
  // keeps the bytes as they were drawn, uncut.
  ItemRecord bytes = item.bytes;
  const RecordView record(bytes, item.format);
  for (const FieldChange& change : RebuildChanges(record, RebuildItem(record))) {
    // A change that comes with no reason is passed over, so the notes name just the fields whose
    // change can be explained.
    if (change.reason.empty()) continue;
    ReportFileNote(item.path, std::string(FieldOf(change.field).name) + " " + change.now + " comes back as " +
                                  change.after + " from the game's rebuild (" + change.reason + ")");
  }
}

// Any name that is taken, also by a link that leads nowhere: new makes a file only where none is.
bool IsThere(const std::string& path) {
  // symlink_status looks at the link itself, where plain exists would follow it and call a
  // dangling link free. With the error code it does not throw; a status that cannot be determined
  // counts as not there, and the write then decides.
  std::error_code unknown;
  return std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::u8path(path), unknown));
}

// The constructor declares the options and the rules between them, the parser fills request_, and
// Execute then makes the item from it. Since the parser refuses forbidden combinations, the code
// that builds the choices does not test for them again.
class NewCommand : public Command {
 public:
  explicit NewCommand(CLI::App& program)
      : Command(program, "new",
                "Makes an item as the game makes it, from a base item and the choices the game would draw",
                CommandKind::PrintsEntries) {
    CLI::App& command = Subcommand();
    command.add_option("OUT", request_.out, "The item file to make; its name tells the game")
        ->type_name("")
        ->required();
    command.add_option("--base", request_.base, "The base item, by name or as #N")->type_name("NAME")->required();
    CLI::Option* prefix = command.add_option("--prefix", request_.prefix, "A prefix")->type_name("NAME");
    CLI::Option* suffix =
        command.add_option("--suffix", request_.suffix, "A suffix, with or without its \"of\"")->type_name("NAME");
    CLI::Option* unique = command.add_option("--unique", request_.unique, "A unique item")->type_name("NAME");
    // A unique item takes no affixes here, so ChoicesOf never has to weigh Unique against Magic.
    unique->excludes(prefix)->excludes(suffix);
    CLI::Option* roll =
        command.add_option("--roll", request_.roll, "Every roll not given its own: min, max or N (default max)")
            ->type_name("ROLL");
    CLI::Option* prefixRoll =
        command.add_option("--prefix-roll", request_.prefixRoll, "The prefix's roll")->type_name("ROLL")->needs(prefix);
    CLI::Option* suffixRoll =
        command.add_option("--suffix-roll", request_.suffixRoll, "The suffix's roll")->type_name("ROLL")->needs(suffix);
    CLI::Option* armor = command.add_option("--armor", request_.armor, "The armour roll")->type_name("ROLL");
    CLI::Option* spell =
        command.add_option("--spell", request_.spell, "A staff's or a book's spell")->type_name("NAME");
    // Charges without a spell are refused at the parse, as a prefix's or suffix's roll is without
    // its affix.
    CLI::Option* charges =
        command.add_option("--charges", request_.charges, "A staff's charges")->type_name("ROLL")->needs(spell);
    command.add_option("--gold", request_.gold, "Gold: the amount")->type_name("N");
    CLI::Option* oil = command.add_option("--oil", request_.oil, "Hellfire's Oil: which oil")->type_name("NAME");
    CLI::Option* identified =
        command.add_flag("--identified", request_.identified, "Identified (the default, but not with --draw)");
    CLI::Option* unidentified = command.add_flag("--unidentified", request_.unidentified,
                                                 "Not identified (the default with --draw, as the game drops an item)");
    identified->excludes(unidentified);
    CLI::Option* worn =
        command.add_option("--worn", request_.worn, "The durability the game wore it down to")->type_name("N");
    CLI::Option* level =
        command.add_option("--level", request_.level, "CheckCode's level, 0..63 (default: the least the choices need)")
            ->type_name("N");
    command.add_option("--seed", request_.seed, "UniCode, the seed (default: a fresh one)")->type_name("N");
    command.add_flag("--unique-monster", request_.uniqueMonster, "Dropped by a unique monster");
    command.add_flag("--only-good", request_.onlyGood, "Made of useful affixes only");
    CLI::Option* draw =
        command.add_flag("--draw", request_.draw,
                         "Draws every choice from the seed as the game does, at --level: the item survives the "
                         "game's rebuild");
    draw->needs(level);
    // These are the choices that the seed settles under --draw. Gold, the seed, --unique-monster
    // and --only-good are not among them, because DrawRequestOf hands them on. The roll can be
    // listed despite its default "max": an exclusion counts only options given on the command
    // line. A new option for a choice that is drawn belongs in this list.
    for (CLI::Option* choice :
         {prefix, suffix, unique, roll, prefixRoll, suffixRoll, armor, spell, charges, oil, worn}) {
      draw->excludes(choice);
    }
    command.add_flag("--single-player", request_.singlePlayer, "With --draw: for a single-player game")->needs(draw);
    command.add_flag("--force", request_.force,
                     "Makes what the game never would (saying what), and replaces an existing OUT");
    command.add_flag("--dry-run", request_.dryRun, "Prints the item as show does and writes nothing");
  }

 private:
  // Works in a fixed order: the game from OUT's name, the names looked up in that game's tables,
  // the record made in memory, and only then the output. A failure in an earlier step therefore
  // leaves OUT untouched.
  int MakeNewItem(const NewRequest& request, const ProgramOptions& options, Output& out) {
    ItemFormat game{};
    if (!Reporting(request.out, [&] { game = ItemFormatOfName(request.out); })) return Failure;
    // Names and rolls that name nothing are the command line's mistakes, found before anything is made.
    const std::int32_t base = BaseOfName(game, request.base);
    // Left empty for --draw, which is how the making step below knows which way to go. The lookups
    // stand outside Reporting, so what they throw passes to the caller instead of being told as a
    // fault of OUT.
    const std::optional<ItemChoices> choices =
        request.draw ? std::nullopt : std::optional<ItemChoices>(ChoicesOf(request, game, base));

    ItemFile item{request.out, game, {}, {}};
    std::vector<std::string> refusals;
    const bool itemMade = Reporting(request.out, [&] {
      if (!choices) {
        item.bytes = DrawItem(DrawRequestOf(request, game, base)).bytes;
        NoteWhatThePackingCuts(item);
      } else {
        MadeItem made = MakeItem(*choices);
        item.bytes = made.bytes;
        // Stays empty for a drawn item, so the loop at the end has something to tell only about an
        // item made from choices.
        refusals = made.refusals;
      }
    });
    if (!itemMade) return Failure;

    // Tested before --force, so that the two together still write nothing. An OUT that already
    // exists is no obstacle here, as it is never looked at.
    if (request.dryRun) {
      CatalogueEntries entries(true);
      const bool loaded = LoadCatalogue(options, DefaultCatalogueUse::Told, entries);
      PrintItemText(item, SelectedFields({}), entries, out);
      // The item has been printed by now even if the catalogue did not load; only the status tells
      // of it, and the refusals are then not listed.
      if (!loaded) return Failure;
    } else if (request.force) {
      // With --force there is no test for an existing OUT, for a drawn item as well as a chosen
      // one.
      if (!WriteItem(request.out, item.bytes)) return Failure;
    } else if (!Reporting(request.out, [&] {
                 // The test comes first and the writer's own answer second: if it returns false,
                 // that too is told as a name already taken, so both ways end in the same error.
                 if (IsThere(request.out) || !WriteNewRecordFile(request.out, item.bytes)) throw OutputExistsError();
               })) {
      return Failure;
    }
    // Told as errors, though the item is made and the status stays 0: what --force made anyway.
    for (const std::string& refusal : refusals) ReportFileError(request.out, "made anyway: " + refusal);
    return Success;
  }

  int Execute(const ProgramOptions& options, Output& out) override { return MakeNewItem(request_, options, out); }

  NewRequest request_;
};

}  // namespace

// The options point into the returned object, so the caller must keep it for as long as the
// program parses and runs.
std::unique_ptr<Command> DeclareNewCommand(CLI::App& program) { return std::make_unique<NewCommand>(program); }

}  // namespace kelvorn::cli
