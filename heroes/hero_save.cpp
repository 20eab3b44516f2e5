/*
 * Opens a save and returns its decoded files, with their lengths checked against the places that
 * are read from them later. The path gives the kind of save, the kind gives the passwords, and the
 * first password that decodes a file is used. A check that fails throws its own error, so a
 * HeroSave is returned only when all have passed.
 */
#include "heroes/hero_save.h"

#include "game/games.h"
#include "game/hero_layouts.h"
#include "heroes/save_codec.h"
#include "heroes/save_file.h"
#include "heroes/save_refusals.h"

namespace kelvorn {

namespace {

constexpr char heroFile[] = "hero";
constexpr char gameFile[] = "game";

// What a game file starts with in each game.
constexpr PerGame<std::string_view> gameMagic{"RETL", "HELF"};

std::string Decoded(const std::string& file, const std::string& encoded, const std::vector<std::string>& passwords,
                    bool byComputerName = false) {
  for (const std::string& password : passwords) {
    if (std::optional<std::string> plain = DecodeSaveFile(encoded, password)) return *std::move(plain);
  }
  throw DoesNotDecode(file, passwords, byComputerName);
}

}  // namespace

HeroSave OpenHeroSave(const std::string& path, const std::string& computerName) {
  const std::optional<SaveKind> kind = SaveKindOfPath(path);
  if (!kind) throw UnknownSaveName();
  SaveArchive archive(ReadSaveBytes(path));
  const std::optional<std::string> encodedHero = archive.Read(heroFile);
  if (!encodedHero) throw NoHeroFile();
  std::string hero = Decoded(heroFile, *encodedHero, SavePasswords(*kind, computerName), !kind->singlePlayer);
  if (hero.size() != PackedHeroPlaces().end) throw HeroOfWrongLength(hero.size());

  std::optional<std::string> game;
  // A multiplayer save gets no game value, whatever its archive holds; a single-player save may
  // lack the file too.
  if (kind->singlePlayer) {
    if (const std::optional<std::string> encodedGame = archive.Read(gameFile)) {
      game = Decoded(gameFile, *encodedGame, {SinglePlayerPassword()});
      // For a file shorter than 4 bytes substr gives what there is, which then fails the
      // comparison.
      const std::string_view magic = std::string_view(*game).substr(0, 4);
      if (magic != gameMagic.Of(kind->game)) throw GameOfOtherGame(magic, GameName(kind->game));
      // Unlike the hero file, whose length must match exactly, the game file may be longer than
      // the places need.
      if (game->size() < GamePlayerPlaces(kind->game).end) throw GameTooShort(game->size());
    }
  }
  return {path, *kind, std::move(archive), std::move(hero), std::move(game)};
}

}  // namespace kelvorn
